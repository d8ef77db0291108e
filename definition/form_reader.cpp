/*
 * Reads form files by converting each one to text in a temporary file and scanning that text line
 * by line through FormTextFile, which holds every line in memory with a cursor to the next one.
 * Callers convert with ConvertFormToTextFile or OpenFormFileAsText and then run the scanners over
 * the same FormTextFile, so they share its cursor: ListContainerObjects and ObjectsInside reset it
 * first, while ReadToObjectLine and ConvertChildProperties continue from where it stands. Whoever
 * converts a form also removes its temporary file. The line parsers compare without regard to case
 * and expect trimmed lines.
 */
#include "definition/form_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "definition/class_catalogue.h"
#include "platform/file_contents.h"
#include "platform/form_converter.h"
#include "platform/line_writer.h"
#include "platform/save_file.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

// Uses the error_code overload, so a missing or unreadable path gives false instead of throwing.
bool IsDirectory(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

// Whether Path opens as a form file: a regular file only, since a device
// never ends and opening a FIFO waits for a writer.
bool CanOpenForReading(const std::string& path) {
  // O_NONBLOCK keeps open from waiting on a FIFO that has no writer, and O_NOCTTY keeps a terminal
  // from becoming the controlling one. The descriptor is used only for fstat and is closed before
  // returning.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  // fstat runs on the open descriptor rather than on the path, so the test applies to the very
  // file that was opened.
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  return regular;
}

// Accepts only a whole decimal, optionally signed. from_chars takes a leading minus but not a
// plus, so a plus is skipped by hand. Empty text, a lone '+', trailing characters or a value
// outside int all give 0: '+120' gives 120, '-5' gives -5 and '12px' gives 0.
int NumberOrZero(std::string_view text) {
  int value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return 0;
  return value;
}

// Tests only the last character against each character of Endings, and empty text never matches.
bool EndsWithAny(std::string_view text, std::string_view endings) {
  return !text.empty() && endings.find(text.back()) != std::string_view::npos;
}

// substr clamps to the text's size, so a shorter text simply compares unequal. The test is
// case-sensitive, and callers upper-case the line first.
bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// An object line, or its inherited or inline form, which names an object alike.
bool OpensObject(std::string_view line) {
  // Each keyword carries its trailing space, so a property such as 'Objects = 3' does not count as
  // opening an object.
  const std::string upper = UpperCase(line);
  return StartsWith(upper, "OBJECT ") || StartsWith(upper, "INHERITED ") ||
         StartsWith(upper, "INLINE ");
}

}  // namespace

// Closing first means a failed open leaves the file closed and empty, although the path is kept.
// The whole file is read and split at once, and the cursor starts at the first line.
bool FormTextFile::Open(const std::string& path) {
  Close();
  path_ = path;
  const auto text = ReadFileContents(path);
  if (!text) return false;
  lines_ = SplitLines(*text);
  next_ = 0;
  open_ = true;
  return true;
}

// Dropping the lines makes Eof true at once, so every later ReadLine returns empty. path_ is kept.
void FormTextFile::Close() {
  lines_.clear();
  next_ = 0;
  open_ = false;
}

// Returns the line at the cursor and advances. At the end it returns empty without moving.
std::string FormTextFile::ReadLine() {
  if (Eof()) return {};
  return lines_[next_++];
}

// Falls back to /tmp when the system names no temporary folder. The returned file already exists,
// and removing it is the caller's job.
std::string NewTempFileName() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  if (error) folder = "/tmp";
  std::optional<std::string> name = CreateUniqueFile((folder / "TnXXXXXX").string());
  if (!name)
    throw WriteError("Could not create a temporary file in " + MessageText::Path(folder.string()));
  return std::move(*name);
}

std::string ConvertFormToTextFile(const std::string& formFile) {
  // Converted in memory first, so that a damaged form leaves no file behind.
  const std::string text = ConvertFormFileToText(formFile);
  // The temporary file exists from here on. Any failure in opening, writing or closing it removes
  // the file and rethrows, so the caller gets either a complete text file or no file at all.
  const std::string textFile = NewTempFileName();
  FileLineWriter out;
  try {
    if (!out.Open(textFile)) throw WriteError("Could not write to " + MessageText::Path(textFile));
    out.Write(text);
    out.Close();
  } catch (...) {
    std::remove(textFile.c_str());
    throw;
  }
  return textFile;
}

// The user is asked only when the given file does not open as a regular file. After a yes, the
// pick from the open dialog replaces FormFile even when it then fails the test below, which
// accepts a name holding '.DFM' anywhere, in any case.
bool CheckFormFileReadable(std::string& formFile, Ui& ui) {
  if (CanOpenForReading(formFile)) return true;
  if (MessageDlg(ui,
                 "Could not read " + MessageText::Path(formFile) +
                     ".  Do you want to select another form file?",
                 MsgType::Confirmation, mbYes | mbNo) != mrYes)
    return false;
  FileRequest request;
  request.title = kSelectFormTitle;
  request.filter = kFormFileFilter;
  request.defaultExt = "dfm";
  request.mustExist = true;
  request.helpContext = kSelectPanelHelpContext;
  const std::optional<std::string> picked = ui.OpenFile(request);
  if (!picked) return false;
  formFile = *picked;
  return Pos(".DFM", UpperCase(formFile)) > 0;
}

// The converted text lives only for this call. Its first line, normally the root object line such
// as 'object Form1: TForm1', is read, and then the temporary file is removed. An unreadable file
// that the user declines to replace gives empty.
std::string ReadFormFirstLine(std::string& formFile, Ui& ui) {
  if (!CheckFormFileReadable(formFile, ui)) return {};
  const std::string textFile = ConvertFormToTextFile(formFile);
  FormTextFile text;
  std::string line;
  if (text.Open(textFile)) line = text.ReadLine();
  text.Close();
  std::remove(textFile.c_str());
  return line;
}

// Splits at the last '/', '\' or ':' and then at the last dot: 'C:\Forms\Main.dfm' gives Main,
// 'a.b.dfm' gives a.b, and a name without a dot is kept whole.
std::string UnitNameOfFile(std::string_view path) {
  // Definition files written on Windows name their forms with drive and
  // backslashes; neither can be part of a unit name.
  const std::size_t slash = path.find_last_of("/\\:");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  return std::string(name);
}

// The extra sentence appears only when FormMode is 1, but the substitute names are set in every
// mode. From '/work/orders.dfm', the unit U = CapitalizeWord("orders") becomes FormName and
// FormUnit, and 'T' followed by U becomes the class.
void UseSubstituteFormNames(FormDef& form, const std::string& formFile, Ui& ui) {
  std::string warning = "You did not select a form (DFM) file.  ";
  if (form.FormMode == 1)
    warning += "Substitute names will be provided for the form name and class.";
  MessageDlg(ui, std::move(warning), MsgType::Warning, mbOK);
  const std::string unit = CapitalizeWord(UnitNameOfFile(formFile));
  form.FormName = unit;
  form.FormClass = "T" + unit;
  form.FormFile = formFile;
  form.FormUnit = unit;
}

// Works on a copy because the readability check may swap in a file the user picked. That file, not
// the argument, ends up in FormFile. Name and class come from the first line's object, and the
// unit comes from the file name.
void ReadFormNames(const std::string& formFile, FormDef& form, Ui& ui) {
  std::string file = formFile;
  const std::string line = ReadFormFirstLine(file, ui);
  if (line.empty()) {
    UseSubstituteFormNames(form, file, ui);
    return;
  }
  form.FormName = ObjectLineName(line);
  form.FormClass = ObjectLineClass(line);
  form.FormFile = file;
  form.FormUnit = CapitalizeWord(UnitNameOfFile(file));
}

// The dialog opens at the last file chosen. The choice is stored in dialog.FileName before the
// .DFM test, so a refused name is offered again next time.
bool ChooseFormFile(Ui& ui, FormFileDialog& dialog, const std::string& title, FormDef& form) {
  FileRequest request;
  request.title = title;
  request.filter = kFormFileFilter;
  request.defaultExt = "dfm";
  request.fileName = dialog.FileName;
  request.mustExist = true;
  const std::optional<std::string> chosen = ui.OpenFile(request);
  if (!chosen) return false;
  dialog.FileName = *chosen;
  if (Pos(".DFM", UpperCase(*chosen)) == 0) {
    MessageDlg(ui, "You did not select a form (DFM) file", MsgType::Warning, mbOK);
    return false;
  }
  ReadFormNames(*chosen, form, ui);
  return true;
}

// If the converted text cannot be opened, the temporary file is removed before throwing, so the
// caller has a file to remove only on success.
std::string OpenFormFileAsText(FormTextFile& file, const std::string& formFile) {
  const std::string textFile = ConvertFormToTextFile(formFile);
  if (!file.Open(textFile)) {
    std::remove(textFile.c_str());
    throw FormConvertError("Could not read the text of form file " + MessageText::Path(formFile) +
                           ".");
  }
  return textFile;
}

// Only 'object ' lines count here; inherited and inline lines do not, unlike OpensObject. substr
// clamps for lines shorter than seven characters.
bool IsObjectLine(std::string_view line) { return UpperCase(line.substr(0, 7)) == "OBJECT "; }

// Matches exactly 'end' in any case, so a collection's 'end>' does not match.
bool IsEndLine(std::string_view line) { return UpperCase(line) == "END"; }

std::string PropertyLineName(std::string_view line) {
  const std::size_t equals = line.find('=');
  return equals == std::string_view::npos ? std::string() : Trim(line.substr(0, equals));
}

// Takes everything after the first '=': "Caption = 'a=b'" gives 'a=b' with its quotes.
std::string PropertyLineValue(std::string_view line) {
  const std::size_t equals = line.find('=');
  return equals == std::string_view::npos ? std::string() : Trim(line.substr(equals + 1));
}

// Takes the word just before the first colon: for 'object Button1: TButton' the last space before
// the colon starts the name, giving Button1. With no space before it, the name starts at the
// line's beginning, and a line without a colon gives empty.
std::string ObjectLineName(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return {};
  const std::size_t before = line.substr(0, colon).find_last_of(" :");
  const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
  return std::string(line.substr(start, colon - start));
}

// After the position suffix is dropped, the class is the text after the last space or colon, so
// 'object Button1:TButton' also gives TButton.
std::string ObjectLineClass(std::string_view line) {
  // "object Button1: TButton [3]": the child position is not part of the class.
  if (!line.empty() && line.back() == ']') {
    const std::size_t open = line.rfind(" [");
    if (open != std::string_view::npos) line = line.substr(0, open);
  }
  const std::size_t before = line.find_last_of(" :");
  return std::string(before == std::string_view::npos ? line : line.substr(before + 1));
}

// Keeps the list sorted by upper-cased name through a binary-search insert. A later object whose
// name differs only in case is dropped, and the first spelling is kept. Only object lines whose
// class IsContainerClass are listed, and the cursor ends at the end of the file.
std::vector<std::string> ListContainerObjects(FormTextFile& file) {
  file.Reset();
  std::vector<std::string> names;
  while (!file.Eof()) {
    const std::string line = Trim(file.ReadLine());
    if (!IsObjectLine(line) || !IsContainerClass(ObjectLineClass(line))) continue;
    const std::string name = ObjectLineName(line);
    const std::string key = UpperCase(name);
    const auto at = std::lower_bound(
        names.begin(), names.end(), key,
        [](const std::string& listed, const std::string& k) { return UpperCase(listed) < k; });
    if (at == names.end() || UpperCase(*at) != key) names.insert(at, name);
  }
  return names;
}

// A single container is taken without asking. With several, the user picks from the sorted list
// with the first one preselected. A cancel or an index outside the list leaves Name empty while
// Found stays true.
ContainerChoice ChooseContainer(FormTextFile& file, Ui& ui) {
  const std::vector<std::string> names = ListContainerObjects(file);
  ContainerChoice choice;
  choice.Found = !names.empty();
  if (names.size() == 1) {
    choice.Name = names.front();
  } else if (names.size() > 1) {
    ListChoiceRequest request;
    request.caption = kSelectPanelCaption;
    request.label = kSelectPanelLabel;
    request.items = names;
    request.selected = 0;
    request.helpContext = kSelectPanelHelpContext;
    const std::optional<int> index = ui.ChooseFromList(request);
    if (index && *index >= 0 && static_cast<std::size_t>(*index) < names.size())
      choice.Name = names[static_cast<std::size_t>(*index)];
  }
  return choice;
}

// Opens its own FormTextFile, so the caller's cursor does not move. errno is cleared first so that
// the reported number comes from this open attempt or is 0, and a directory is reported as EISDIR.
ContainerSize ReadContainerSize(const std::string& textFile, std::string_view name, Ui& ui) {
  ContainerSize size;
  const std::string wanted = UpperCase(name);
  FormTextFile file;
  errno = 0;
  if (!file.Open(textFile)) {
    const int error = IsDirectory(textFile) ? EISDIR : errno;
    MessageDlg(ui,
               "Error reading form file " + MessageText::Path(textFile) + " (file error " +
                   std::to_string(error) + ")",
               MsgType::Warning, mbOK);
    return size;
  }
  bool found = false;
  // ObjectCount counts only 'object' lines, while the match also accepts inherited and inline
  // lines. When no line matches, the loop reads to the end of the file and Height and Width stay
  // 0.
  while (!file.Eof() && !found) {
    const std::string line = Trim(file.ReadLine());
    if (IsObjectLine(line)) ++size.ObjectCount;
    // Only a line that opens an object names it: a property value such as
    // 'See Panel1: Width' is no container.
    found = OpensObject(line) && UpperCase(ObjectLineName(line)) == wanted;
  }
  if (found) {
    // Reads the container's properties up to the next object line. HEIGHT and WIDTH are matched by
    // prefix on the upper-cased line, and a later match overwrites an earlier one.
    while (!file.Eof()) {
      const std::string line = UpperCase(Trim(file.ReadLine()));
      if (IsObjectLine(line)) break;
      if (StartsWith(line, "HEIGHT"))
        size.Height = NumberOrZero(PropertyLineValue(line));
      else if (StartsWith(line, "WIDTH"))
        size.Width = NumberOrZero(PropertyLineValue(line));
    }
  }
  file.Close();
  return size;
}

// Counts object lines from the cursor and stops right after the N-th, so the cursor stands on that
// object's first property. With fewer than N object lines, nothing is found and the cursor ends at
// the end. N of 0 reads nothing, and a negative N reads to the end without finding anything.
ObjectLine ReadToObjectLine(FormTextFile& file, int n) {
  ObjectLine result;
  int count = 0;
  std::string line;
  while (!file.Eof() && count != n) {
    line = Trim(file.ReadLine());
    if (IsObjectLine(line)) ++count;
  }
  if (count == n && n > 0) {
    result.Found = true;
    result.Name = ObjectLineName(line);
    result.ClassName = ObjectLineClass(line);
  }
  return result;
}

// The container must be an 'object' line, though its children may be object, inherited or inline
// lines. For a container holding Panel2, which holds Edit1, depth goes 1 at Panel2, 2 at Edit1,
// and back to 0 after both ends. The container's own end at depth 0 then stops the loop with
// Panel2 and Edit1.
std::vector<std::string> ObjectsInside(FormTextFile& file, std::string_view name) {
  std::vector<std::string> names;
  file.Reset();
  // Objects and items open within the container; none until it is found.
  int depth = -1;
  while (!file.Eof()) {
    const std::string line = Trim(file.ReadLine());
    const std::string upper = UpperCase(line);
    const bool opensObject = IsObjectLine(line) || upper.starts_with("INHERITED ") ||
                             upper.starts_with("INLINE ");
    if (depth < 0) {
      if (IsObjectLine(line) && SameText(ObjectLineName(line), name)) depth = 0;
      continue;
    }
    if (opensObject) {
      names.push_back(ObjectLineName(line));
      ++depth;
    } else if (upper == "ITEM" || upper.starts_with("ITEM [")) {
      ++depth;
    } else if (IsEndLine(line) || upper.starts_with("END>")) {
      // The last item of a collection closes it on the same line.
      if (depth == 0) break;
      --depth;
    }
  }
  return names;
}

// A file that cannot be opened gives a not-found result and leaves F closed. Otherwise counting
// starts at its first line.
ObjectLine FindObjectLine(const std::string& textFile, FormTextFile& file, int n) {
  if (!file.Open(textFile)) return {};
  return ReadToObjectLine(file, n);
}

namespace {

// Reads past the lines of a collection value up to its closing "end>".
void SkipCollection(FormTextFile& file) {
  // Starts at depth 1 for the collection opened on the property line. A nested value that ends in
  // '<' opens another level, so the matching 'end>' is the one that stops the loop. At the end of
  // the file the loop just stops.
  int depth = 1;
  while (depth > 0 && !file.Eof()) {
    const std::string line = Trim(file.ReadLine());
    if (!line.empty() && line.back() == '<')
      ++depth;
    else if (UpperCase(line) == "END>")
      --depth;
  }
}

}  // namespace

// Reads from the cursor, which should stand just after the child's object line. An 'end' closes
// the child, a following 'end' marks the container's end, and running out of lines also marks it.
// The next object line is consumed too: it ends the child, or it marks the container's end when
// its class is a container. The assignments are wrapped in begin and end;.
ChildProperties ConvertChildProperties(FormTextFile& file, std::string_view childName,
                                       std::string_view childClass) {
  ChildProperties result;
  // When the file has ended before anything is read, Lines gets no list and FileEnd is set.
  if (file.Eof()) {
    result.FileEnd = true;
    return result;
  }
  StringList lines{"begin"};
  bool childDone = false;
  while (!result.ContainerEnd && !result.FileEnd && !childDone) {
    if (file.Eof()) {
      result.ContainerEnd = true;
      continue;
    }
    const std::string line = Trim(file.ReadLine());
    if (IsEndLine(line)) {
      childDone = true;
      // The container closes right after its last child.
      if (!file.Eof() && IsEndLine(Trim(file.ReadLine()))) result.ContainerEnd = true;
      continue;
    }
    if (IsObjectLine(line)) {
      if (IsContainerClass(ObjectLineClass(line)))
        result.ContainerEnd = true;
      else
        childDone = true;
      continue;
    }
    // A line without '=' is skipped, and so is one whose first quote comes before '=', such as the
    // continuation of a multi-line string. "Caption = 'x'" is kept because its quote follows the
    // equals sign.
    const std::size_t equals = Pos("=", line);
    const std::size_t quote = Pos("'", line);
    if (equals == 0 || (quote > 0 && quote < equals)) continue;  // multi-line values, quoted text
    const std::string name = PropertyLineName(line);
    const std::string value = PropertyLineValue(line);
    // A value ending in '(', '[' or '{' goes on over later lines, so only a note is written. Those
    // continuation lines, lacking '=', are then skipped by the test above.
    if (EndsWithAny(value, "([{")) {
      lines.push_back("{ " + name + " not converted }");
    } else if (!value.empty() && value.front() == '{') {
      // Binary data short enough to stay on its line: in the generated code
      // the braces would make a comment of it.
      lines.push_back("{ " + name + " not converted }");
    } else if (!value.empty() && value.front() == '<') {
      // A collection: its item lines are no properties of the child.
      lines.push_back("{ " + name + " not converted }");
      // A collection that opens and closes on one line, as in 'Items = <>', has nothing to skip.
      if (value.back() != '>') SkipCollection(file);
    } else if (StartsWith(name, "On")) {
      // Event handlers of the form are not carried over.
    } else if (value.empty()) {
      lines.push_back("{ " + name + " not converted }");
    } else {
      // 'Width = 120' becomes 'Width := 120;'. A string value keeps its quotes as written.
      lines.push_back(name + " := " + value + ";");
    }
  }
  // Event assignments come from the child's class, not from the form: an Edit1 whose class has
  // OnChange gets 'OnChange := DoEdit1Change;'.
  if (HasOnChangeEvent(childClass))
    lines.push_back("OnChange := Do" + std::string(childName) + "Change;");
  if (HasOnClickEvent(childClass))
    lines.push_back("OnClick := Do" + std::string(childName) + "Click;");
  if (HasOnKeyPressEvent(childClass))
    lines.push_back("OnKeypress := Do" + std::string(childName) + "Keypress;");
  lines.push_back("end;");
  result.Lines = std::move(lines);
  return result;
}

}  // namespace tarnholt
