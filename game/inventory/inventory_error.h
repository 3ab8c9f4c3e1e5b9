#pragma once
// Outcomes of inventory operations. Slots and collections raise InventoryException; the hero
// repository turns it into the InventoryErrorData it answers.

#include <cstdint>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/data/enum_names.h"

namespace InventorySystem {

enum class InventoryErrorId : std::int32_t {
  Success = 0,
  CannotAddItem = 1,
  ItemsShouldBeOfSameType = 2,
  NotEnoughSpaceInInventory = 3,
  SlotDoesnotExist = 4,
  InternalError = 0xFFFF,
};

EK_ENUM_NAMES(InventoryErrorId, {"Success", InventoryErrorId::Success},
              {"CannotAddItem", InventoryErrorId::CannotAddItem},
              {"ItemsShouldBeOfSameType", InventoryErrorId::ItemsShouldBeOfSameType},
              {"NotEnoughSpaceInInventory", InventoryErrorId::NotEnoughSpaceInInventory},
              {"SlotDoesnotExist", InventoryErrorId::SlotDoesnotExist},
              {"InternalError", InventoryErrorId::InternalError})

class InventoryErrorData {
 public:
  /// The descriptions of the failures (success has its own text).
  static const std::map<InventoryErrorId, std::string>& errorDescriptions();

  /// InternalError with an empty description.
  InventoryErrorData() = default;
  /// The id with its description from the table; an id not in it reads "Unknown Error".
  explicit InventoryErrorData(InventoryErrorId errorId);
  /// InternalError with this description.
  explicit InventoryErrorData(std::string errorDescription)
      : ErrorId(InventoryErrorId::InternalError), ErrorDescription(std::move(errorDescription)) {}
  InventoryErrorData(InventoryErrorId errorId, std::string errorDescription)
      : ErrorId(errorId), ErrorDescription(std::move(errorDescription)) {}
  /// InternalError with the exception's message.
  explicit InventoryErrorData(const std::exception& exception)
      : ErrorId(InventoryErrorId::InternalError), ErrorDescription(exception.what()) {}

  InventoryErrorId ErrorId = InventoryErrorId::InternalError;
  std::string ErrorDescription;

  InventoryErrorId ErrorCode() const { return ErrorId; }
  bool succeeded() const { return ErrorId == InventoryErrorId::Success; }
};

/// A failure inside a slot or a collection; what() is the error's description.
class InventoryException : public std::runtime_error {
 public:
  InventoryException() : InventoryException(InventoryErrorData()) {}
  explicit InventoryException(InventoryErrorData errorData)
      : std::runtime_error(errorData.ErrorDescription), errorData(std::move(errorData)) {}
  explicit InventoryException(InventoryErrorId errorId) : InventoryException(InventoryErrorData(errorId)) {}
  InventoryException(InventoryErrorId errorId, std::string errorDetail)
      : InventoryException(InventoryErrorData(errorId, std::move(errorDetail))) {}
  /// InternalError carrying the other failure's message and the one nested in it, if any.
  explicit InventoryException(const std::exception& exception);

  InventoryErrorData errorData;
};

}  // namespace InventorySystem
