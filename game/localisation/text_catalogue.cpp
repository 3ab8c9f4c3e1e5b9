/*
 * Turns a .po file into a map of term to text with the gettext-po library, accepting the file only
 * when the parse gave no error and the header declares UTF-8. Read() checks that the file opens,
 * parses it through readFile(), takes the language names from the header and then copies the
 * usable entries. The library's callbacks take no context pointer, so a parse shares its state
 * with them through the global current. Lookups afterwards work on the copied map alone.
 */
#include "game/localisation/text_catalogue.h"

#include <gettext-po.h>

#include <cctype>
#include <csetjmp>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace {

// The reader reports through plain C callbacks, so what they find is collected
// here for the one read under way (the game reads catalogues on its one main
// thread).
struct ReadProblems {
  std::vector<std::string>* problems = nullptr;
  std::string file;
  int errors = 0;
  // Landing point of a fatal error. readFile() must fill it with setjmp before the parse starts,
  // and it is usable only while that call is still running.
  std::jmp_buf abort;
};
ReadProblems* current = nullptr;

void note(int severity, const char* filename, std::size_t lineno, const char* text) {
  if (!current) return;
  std::string where = filename ? filename : current->file;
  if (filename && lineno != static_cast<std::size_t>(-1)) where += ":" + std::to_string(lineno);
  std::string what = text ? text : "unreadable";
  while (!what.empty() && (what.back() == '\n' || what.back() == ' ')) what.pop_back();
  if (severity == PO_SEVERITY_WARNING) return;  // only what makes the catalogue wrong is told
  // The count, not the list, tells Read() that this file failed, since the caller's list may
  // already hold problems of files read earlier.
  ++current->errors;
  current->problems->push_back(where + ": " + what);
}

void onError(int severity, po_message_t, const char* filename, std::size_t lineno, std::size_t, int, const char* text) {
  note(severity, filename, lineno, text);
  // The reader must not go on after a fatal error; leave it for the read's own
  // frame.
  if (severity == PO_SEVERITY_FATAL_ERROR && current) std::longjmp(current->abort, 1);
}

// Called for a problem that involves two places, such as a duplicate entry; both messages are
// joined into one, filed under the first place.
void onError2(int severity, po_message_t, const char* filename1, std::size_t lineno1, std::size_t, int,
              const char* text1, po_message_t, const char*, std::size_t, std::size_t, int, const char* text2) {
  std::string both = std::string(text1 ? text1 : "") + " " + (text2 ? text2 : "");
  note(severity, filename1, lineno1, both.c_str());
  if (severity == PO_SEVERITY_FATAL_ERROR && current) std::longjmp(current->abort, 1);
}

const po_xerror_handler kHandler = {onError, onError2};

// Nothing with a destructor lives in this frame: a fatal error jumps back into
// it.
po_file_t readFile(const char* file, ReadProblems& read) {
  current = &read;
  po_file_t result = nullptr;
  // setjmp gives 0 on the way in and a non-zero value when a handler jumps back, so a fatal error
  // goes straight to the cleanup with result still null.
  if (setjmp(read.abort) == 0) result = po_file_read(file, &kHandler);
  current = nullptr;
  return result;
}

struct PoFileFree {
  void operator()(po_file* f) const { po_file_free(f); }
};
struct PoIteratorFree {
  void operator()(struct po_message_iterator* i) const { po_message_iterator_free(i); }
};

std::string headerField(const char* header, const char* field) {
  if (!header) return "";
  char* value = po_header_field(header, field);
  std::string out = value ? value : "";
  std::free(value);
  return out;
}

bool isUtf8Charset(const std::string& contentType) {
  std::string lower;
  for (char c : contentType) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("charset=utf-8") != std::string::npos;
}

}  // namespace

std::optional<TextCatalogue> TextCatalogue::Read(const std::filesystem::path& file,
                                                 std::vector<std::string>& problems) {
  const std::string name = file.string();
  if (!std::ifstream(file).good()) {
    problems.push_back(name + ": cannot be read");
    return std::nullopt;
  }
  ReadProblems read;
  read.problems = &problems;
  read.file = name;
  std::unique_ptr<po_file, PoFileFree> po(readFile(name.c_str(), read));
  if (!po || read.errors > 0) {
    // A parse that reported errors has already explained itself; this covers a null result that
    // came without any message.
    if (read.errors == 0) problems.push_back(name + ": not a catalogue");
    return std::nullopt;
  }

  TextCatalogue catalogue;
  // The reader hands the header over as its own copy, for us to free.
  std::unique_ptr<char, decltype(&std::free)> headerCopy(const_cast<char*>(po_file_domain_header(po.get(), nullptr)),
                                                         &std::free);
  const char* header = headerCopy.get();
  if (!header) {
    problems.push_back(name + ": has no header entry (msgid \"\") naming its language and charset");
    return std::nullopt;
  }
  if (std::string type = headerField(header, "Content-Type"); !isUtf8Charset(type)) {
    problems.push_back(name + ": must be UTF-8 (Content-Type says \"" + type + "\")");
    return std::nullopt;
  }
  catalogue.language_ = headerField(header, "Language");
  if (catalogue.language_.empty()) catalogue.language_ = file.stem().string();
  catalogue.name_ = headerField(header, "X-Language-Name");
  if (catalogue.name_.empty()) catalogue.name_ = catalogue.language_;

  // Declared after po so that it is destroyed first, while the file it walks still exists.
  std::unique_ptr<struct po_message_iterator, PoIteratorFree> it(po_message_iterator(po.get(), nullptr));
  while (po_message_t message = po_next_message(it.get())) {
    const char* id = po_message_msgid(message);
    const char* text = po_message_msgstr(message);
    // The header entry has an empty msgid, so the *id test keeps it out of the texts.
    if (!id || !*id || !text || !*text || po_message_is_obsolete(message) || po_message_is_fuzzy(message)) continue;
    // emplace keeps the first text when a msgid comes up again, as it can under different contexts
    // (msgctxt), which are not looked at here.
    catalogue.texts_.emplace(id, text);
  }
  return catalogue;
}

const std::string* TextCatalogue::find(std::string_view term) const {
  auto it = texts_.find(term);
  return it == texts_.end() ? nullptr : &it->second;
}

std::vector<std::string> TextCatalogue::terms() const {
  std::vector<std::string> out;
  out.reserve(texts_.size());
  for (const auto& [term, text] : texts_) out.push_back(term);
  return out;
}
