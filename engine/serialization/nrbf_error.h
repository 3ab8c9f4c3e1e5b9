#pragma once
/// The one failure type of the MS-NRBF reader and writer.

#include <stdexcept>
#include <string>

namespace ek::nrbf {

/// A stream that cannot be read (bad, truncated or not on the whitelist) or a document that
/// cannot be written. what() is one line naming the problem (and the byte offset when
/// reading).
class NrbfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace ek::nrbf
