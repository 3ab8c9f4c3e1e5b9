#pragma once
/// The one error type of the data layer. Its message names the file, the object path, the
/// component and field where that applies, and the problem.

#include <stdexcept>
#include <string>

namespace ek {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ek
