/*
 * Turns failure ids and caught exceptions into the text that an InventoryErrorData or
 * InventoryException carries.
 */
#include "game/inventory/inventory_error.h"

namespace InventorySystem {

// Built on the first call, so the table also works for errors created while other static objects
// are still being initialised. Success and InternalError have no entry.
const std::map<InventoryErrorId, std::string>& InventoryErrorData::errorDescriptions() {
  static const std::map<InventoryErrorId, std::string> kDescriptions = {
      {InventoryErrorId::CannotAddItem, "Unknown Error"},
      {InventoryErrorId::ItemsShouldBeOfSameType, "Items Should be of Same Type"},
      {InventoryErrorId::NotEnoughSpaceInInventory, "There is not enough space in inventory"},
      {InventoryErrorId::SlotDoesnotExist, "Slots does not exist"},
  };
  return kDescriptions;
}

InventoryErrorData::InventoryErrorData(InventoryErrorId errorId) : ErrorId(errorId) {
  if (errorId == InventoryErrorId::Success) {
    ErrorDescription = "Proceso exitoso";
    return;
  }
  auto it = errorDescriptions().find(errorId);
  ErrorDescription = it != errorDescriptions().end() ? it->second : "Unknown Error";
}

namespace {
// rethrow_if_nested throws the nested exception, if there is one, and the handlers append it on a
// new line. Only one level is followed: "cannot save" wrapping "disk full" gives both texts, and
// anything nested deeper is left out.
std::string withInnerMessage(const std::exception& exception) {
  std::string text = exception.what();
  try {
    std::rethrow_if_nested(exception);
  } catch (const std::exception& inner) {
    text += "\n " + std::string(inner.what());
  } catch (...) {
    text += "\n (unknown failure)";
  }
  return text;
}
}  // namespace

InventoryException::InventoryException(const std::exception& exception)
    : InventoryException(InventoryErrorData(withInnerMessage(exception))) {}

}  // namespace InventorySystem
