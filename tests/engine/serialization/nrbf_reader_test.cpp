// The reader as the guard of the save files: what it accepts writes back byte for byte,
// and anything malformed, oversized, foreign or hostile is refused with an NrbfError.

#include <gtest/gtest.h>

#include "engine/serialization/nrbf_error.h"
#include "engine/serialization/nrbf_reader.h"
#include "engine/serialization/nrbf_tree.h"
#include "engine/serialization/nrbf_writer.h"

namespace {

using namespace ek::nrbf;
using Bytes = std::vector<std::uint8_t>;
using namespace std::literals;

// Built once and shared by all tests. The reader and writer are both given this list of classes
// and members, and a stream naming anything else is refused. Test.Nest holds itself, which lets a
// test build a chain of any depth.
const Schema& testSchema() {
  static const Schema schema{
      "Game, Version=1.0.0.0",
      {
          {"Test.Point", false, false,
           {{"x", MemberType::int32()}, {"label", MemberType::string()}, {"next", MemberType::gameClass("Test.Point")}}},
          {"Test.Kind", false, true, {{"value__", MemberType::int32()}}},
          {"Test.Nest", false, true, {{"inner", MemberType::gameClass("Test.Nest")}}},
          {"Test.Bag", false, false, {{"items", MemberType::gameClass("Test.Point[]")}, {"kind", MemberType::gameClass("Test.Kind")}}},
      }};
  return schema;
}

// Adds the members in the schema's order: x, label, next. Tests rely on that order when they patch
// members[1] or members[2]. Leaving out next gives a null node.
Node point(int x, Node label, Node next = {}) { return Instance{"Test.Point", {}}.with("x", x).with("label", std::move(label)).with("next", std::move(next)); }

/// A bag of points with nulls between them: references, a reused layout, null runs, strings.
Bytes sampleStream() {
  // The array is declared 300 long but only four elements are given, so the other 296 are implied
  // nulls. That is more than a one-byte count can hold.
  ArrayNode items{"Test.Point", 300, {point(1, "one"), Node(), Node(), point(2, Node(), point(3, "three"))}};
  Node bag = Instance{"Test.Bag", {{"items", std::move(items)}, {"kind", enumNode("Test.Kind", 7)}}};
  return writeNrbf(layOut(bag, testSchema()), testSchema());
}

// Overwrites the first match in place without changing the stream's length. The text to find has
// to be there, and its replacement should be just as long: then all other bytes keep their offsets
// and only the intended field is damaged.
Bytes replace(Bytes bytes, std::string_view from, std::string_view to) {
  auto it = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  EXPECT_NE(it, bytes.end()) << from;
  std::copy(to.begin(), to.end(), it);
  return bytes;
}

// Runs both stages, reading the records and building the tree, because some faults show only when
// references are followed. An empty result means the stream was accepted. Exceptions other than
// NrbfError pass through and fail the test.
std::string readError(const Bytes& bytes) {
  try {
    Document doc = readNrbf(bytes, testSchema());
    toTree(doc, testSchema());
  } catch (const NrbfError& e) {
    return e.what();
  }
  return "";
}

TEST(NrbfReader, WhatItAcceptsWritesBackByteForByte) {
  Bytes bytes = sampleStream();
  Document doc = readNrbf(bytes, testSchema());
  // Comparing bytes rather than values also covers record order, ids and the way null runs are
  // split.
  EXPECT_EQ(writeNrbf(doc, testSchema()), bytes);
  Node tree = toTree(doc, testSchema());
  const ArrayNode& items = tree.instance("Test.Bag").member("items").array();
  EXPECT_EQ(items.length, 300);
  EXPECT_EQ(items.elements.size(), 4u) << "trailing nulls stay implied";
  EXPECT_EQ(items.elements[3].instance("Test.Point").member("next").instance("Test.Point").member("label").string(), "three");
  EXPECT_EQ(enumValue(tree.instance("Test.Bag").member("kind"), "Test.Kind"), 7);
}

TEST(NrbfReader, AcceptsAReferenceToAnEarlierString) {
  Document doc = layOut(point(1, "shared", point(2, "other")), testSchema());
  // Point the second label at the first one's string record instead of its own.
  ClassRecord& second = doc.records[1].as<ClassRecord>();
  // Index 1 is the label in both points. After this the text "other" is no longer in the document,
  // so reading "shared" back from the second point proves the reference was followed.
  second.members[1] = Reference{doc.records[0].as<ClassRecord>().members[1].as<StringRecord>().id};
  Bytes bytes = writeNrbf(doc, testSchema());
  Document read = readNrbf(bytes, testSchema());
  EXPECT_EQ(writeNrbf(read, testSchema()), bytes);
  Node tree = toTree(read, testSchema());
  EXPECT_EQ(tree.instance("Test.Point").member("next").instance("Test.Point").member("label").string(), "shared");
}

// Tries each prefix from empty up to one byte short of the whole stream. The last of these lacks
// only the end record, so a reader that stopped once the objects were complete would be caught.
TEST(NrbfReader, EveryTruncationIsRefused) {
  Bytes bytes = sampleStream();
  for (std::size_t n = 0; n < bytes.size(); ++n)
    EXPECT_NE(readError(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n))), "") << "prefix " << n;
}

TEST(NrbfReader, RefusesMalformedAndHostileStreams) {
  const Bytes good = sampleStream();
  // Takes the bytes by value, so each case damages its own copy of the good stream.
  auto at = [&](Bytes b, std::size_t offset, std::initializer_list<std::uint8_t> patch) {
    std::copy(patch.begin(), patch.end(), b.begin() + static_cast<std::ptrdiff_t>(offset));
    return b;
  };
  Bytes withTail = good;
  // 0x0B is the end record's own type byte, so even a second, well-formed end marker counts as
  // trailing data.
  withTail.push_back(0x0B);
  // The array record's single-dimension tag, rank 1 and length 300.
  const std::string_view arrayShape = "\x00\x01\x00\x00\x00\x2C\x01\x00\x00"sv;
  // Skips the one-byte tag and the four-byte rank, 5 bytes in all, to reach the length. 300 is
  // stored low byte first as 2C 01 00 00. The pattern contains zero bytes, so it needs the sv
  // literal to keep its full size.
  std::size_t length = static_cast<std::size_t>(std::search(good.begin(), good.end(), arrayShape.begin(), arrayShape.end()) - good.begin()) + 5;
  // The stream header is one type byte and four int32 fields, 17 bytes: offset 13 is the low byte
  // of the minor version and offset 17 the type of the next record. String lengths use 7 bits per
  // byte, so 83 00 still means 3 but takes two bytes where one would do. FF FF FF FF as an int32
  // is -1, and C3 has to be followed by a continuation byte, which 28 is not.
  struct Case {
    const char* what;
    Bytes bytes;
    const char* expected;
  } cases[] = {
      {"bytes after the end", withTail, "follow the end"},
      {"a foreign library", replace(good, "Game, Version=1.0.0.0", "Evil, Version=1.0.0.0"), "not the game's library"},
      {"an unlisted class", replace(good, "Test.Bag", "Test.Bad"), "not one this file may hold"},
      {"other member names", replace(good, "label", "lapel"), "members other than"},
      {"another version", at(good, 13, {2}), "version"},
      {"an array longer than the bytes", at(good, length, {0xFF, 0xFF, 0xFF, 0x7F}), "offset"},
      {"a negative array length", at(good, length, {0xFF, 0xFF, 0xFF, 0xFF}), "negative length"},
      {"a string longer than the bytes", replace(good, "\x03one", "\x7Fone"), "ends early"},
      {"a string length past 2^31", replace(good, "\x03one", "\xFF\xFF\xFF\xFF"), "too large"},
      {"a length not in its shortest form", replace(good, "\x03one", "\x83\x00on"sv), "shortest form"},
      {"invalid UTF-8", replace(good, "three", "thr\xC3\x28"), "UTF-8"},
      {"an unknown record type", at(good, 17, {0x15}), "not accepted"},
  };
  for (const Case& c : cases) {
    std::string error = readError(c.bytes);
    // Matches only a part of the message, enough to show that the stream was refused for the
    // intended reason and not for some other damage.
    EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
  }
}

TEST(NrbfReader, RefusesBrokenReferencesCyclesAndDeepNesting) {
  // A reference to an object that is not there, and one to an object of the wrong class.
  Document missing = layOut(point(1, "a", point(2, "b")), testSchema());
  // Index 2 is next, and no record has the id 99. The document is refused while being written, so
  // no bytes reach the reader.
  missing.records[0].as<ClassRecord>().members[2] = Reference{99};
  EXPECT_THROW(writeNrbf(missing, testSchema()), NrbfError) << "the writer checks references too";

  Document wrongClass = layOut(Instance{"Test.Bag", {{"items", ArrayNode{"Test.Point", 1, {point(1, "a")}}}, {"kind", enumNode("Test.Kind", 1)}}},
                               testSchema());
  // The id exists, so the writer lets it through; it is the reader that compares the target with
  // the member's declared class.
  wrongClass.records[0].as<ClassRecord>().members[0] = Reference{1};  // the bag itself, not an array
  EXPECT_NE(readError(writeNrbf(wrongClass, testSchema())).find("wrong kind"), std::string::npos);

  Document cycle = layOut(point(1, "a", point(2, "b")), testSchema());
  // Makes the second point's next lead back to the first. Both references exist and have the right
  // class, so the fault shows only when the chain is followed.
  cycle.records[1].as<ClassRecord>().members[2] = Reference{cycle.rootId};
  EXPECT_NE(readError(writeNrbf(cycle, testSchema())).find("contains itself"), std::string::npos);

  Node nest = Instance{"Test.Nest", {{"inner", Node()}}};
  // Each turn wraps the chain in one more instance, which ends above kMaxNesting. Neither layOut
  // nor the writer refuses that depth, so the error has to come from reading the stream back.
  for (int i = 0; i < kMaxNesting + 5; ++i) nest = Instance{"Test.Nest", {{"inner", std::move(nest)}}};
  Document deep = layOut(nest, testSchema());
  EXPECT_NE(readError(writeNrbf(deep, testSchema())).find("nested too deeply"), std::string::npos);
}

TEST(NrbfReader, LongNullRunsAreKeptAsRunsNotExpanded) {
  // 0x7FFFFFF0 is 2147483632 nulls. Storing each of them would take gigabytes, so both the size
  // check on the bytes and the single element after reading show that the run stays one record.
  Document doc = layOut(Instance{"Test.Bag", {{"items", ArrayNode{"Test.Point", 0x7FFFFFF0, {}}}, {"kind", enumNode("Test.Kind", 1)}}},
                        testSchema());
  Bytes bytes = writeNrbf(doc, testSchema());
  EXPECT_LT(bytes.size(), 200u);
  Document read = readNrbf(bytes, testSchema());
  // Record 0 is the bag and record 1 its array, whose one element is the null run.
  EXPECT_EQ(read.records[1].as<ArrayRecord>().elements.size(), 1u);
  EXPECT_EQ(writeNrbf(read, testSchema()), bytes);

  // A run that claims more entries than the array has.
  auto& run = doc.records[1].as<ArrayRecord>().elements[0].as<NullRun>();
  // A wide run stores its count as an int32; this one is far too long for the one-byte form.
  EXPECT_TRUE(run.wide);
  Bytes tooLong = writeNrbf(doc, testSchema());
  tooLong[tooLong.size() - 3] = 0x7F;  // the run's count is the last int32 before the end
  EXPECT_NE(readError(tooLong), "");
}

}  // namespace
