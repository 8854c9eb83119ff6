/*
 * Turns the text of a play script into typed commands, without running any of them. ParseScript
 * cuts the text into lines and SplitWords cuts a line into words; a LineParser then picks a
 * handler by the first word, and the handler checks word counts, numbers and ranges before it
 * builds its command struct. A failure travels back as nullopt with a message in the error string
 * passed down the calls, and ParseScript files it under the line number and goes on with the next
 * line. Words and lines are views into the script text, which must therefore stay alive and
 * unchanged while parsing runs.
 */
#include "apps/headless/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "apps/headless/RecordFields.h"
#include "engine/core/NumberText.h"
#include "game/core/Const.h"
#include "game/core/GameState.h"

namespace headless {
namespace {

// A word is a view into its line, not a copy. The offset is kept so that RestOfLine can cut a
// stretch out of the line with its original spacing.
struct Word {
  std::string_view text;
  std::size_t offset;  // where it starts in the line
};

// Only space and tab separate words. A carriage return is not blank here, so ParseScript strips it
// from the line end beforehand.
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Splits a line into words; a word starting with '#' begins a comment that runs to the end.
std::vector<Word> SplitWords(std::string_view line) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    // The '#' is looked at only where a word would start: in "tap a#b" it stays part of the path,
    // in "tap a #b" it ends the line. The size test comes first so that trailing blanks do not
    // lead to a read past the end.
    if (i == line.size() || line[i] == '#') break;
    const std::size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    words.push_back(Word{line.substr(start, i - start), start});
  }
  return words;
}

// The words from `first` on, as written (inner spacing kept).
std::string RestOfLine(std::string_view line, const std::vector<Word>& words, std::size_t first) {
  // Having no words from `first` on is a valid case and gives an empty string; "expect text PATH"
  // without a text relies on it.
  if (first >= words.size()) return {};
  const Word& last = words.back();
  // The cut runs from the start of word `first` to the end of the last word, which drops trailing
  // blanks and a comment. For "expect store k a  b  # x" and first 3, the words start at 13, 15
  // and 18, so 6 characters from 15 on would be taken if `first` were 4's neighbour: from "a" the
  // result is "a  b".
  return std::string(
      line.substr(words[first].offset, last.offset + last.text.size() - words[first].offset));
}

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Accepts an optional minus and digits that fill the whole word. "12x" fails because parsing stops
// before the end, "+3" because from_chars takes no plus sign, and a number too large for int
// because ec is set.
std::optional<int> ParseInt(std::string_view s) {
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

// Plain decimal notation only ("2", "0.5", ".25"): no sign, exponent, "inf" or "nan".
std::optional<double> ParseSeconds(std::string_view s) {
  // Counting digits and dots is enough to refuse what a general number parser might let through:
  // "." has no digit, "1.2.3" has two dots, and "-1" or "1e3" hold a character that is neither.
  // "5." passes.
  std::size_t digits = 0;
  std::size_t dots = 0;
  for (char c : s) {
    if (c >= '0' && c <= '9')
      ++digits;
    else if (c == '.')
      ++dots;
    else
      return std::nullopt;
  }
  if (digits == 0 || dots > 1) return std::nullopt;
  return engine::ParseDouble(s);
}

// Parses one line's words into a command; the error explains the first fault of the line.
class LineParser {
 public:
  // `words` must not be empty, because Dispatch reads the first one unchecked. The parser keeps a
  // view of `line`, so the line has to outlive it.
  LineParser(std::string_view line, std::vector<Word> words)
      : line_(line), words_(std::move(words)) {}

  // The command, or nullopt with the error prefixed by the words of the command recognised so
  // far ("expect event: ...").
  std::optional<CommandAction> Parse(std::string& error) {
    // Dispatch fills context_ as it goes, so the prefix can be added only after it returns. An
    // unknown command leaves context_ empty and its message goes out without a prefix.
    auto action = Dispatch(error);
    if (!action && !context_.empty()) error = context_ + ": " + error;
    return action;
  }

 private:
  std::optional<CommandAction> Dispatch(std::string& error) {
    const std::string_view name = words_[0].text;
    using Handler = std::optional<CommandAction> (LineParser::*)(std::string&);
    // Names are matched exactly, including case. A new command needs an entry here as well as its
    // handler.
    const std::pair<std::string_view, Handler> commands[] = {
        {"wait", &LineParser::Wait},     {"tap", &LineParser::Tap},
        {"print", &LineParser::Print},   {"restart", &LineParser::Restart},
        {"expect", &LineParser::Expect}, {"drag", &LineParser::Drag},
        {"stage", &LineParser::Stage},   {"ads", &LineParser::Ads},
        {"hint", &LineParser::Hint},
    };
    for (const auto& [command, handler] : commands) {
      if (name != command) continue;
      // Set before the handler runs, so that errors raised inside it already carry the command's
      // name.
      context_ = std::string(name);
      return (this->*handler)(error);
    }
    error = "unknown command " + Quoted(name);
    return std::nullopt;
  }

  // Extends the error prefix by one word, turning "print" into "print tree". Call it before the
  // checks whose messages should carry the longer prefix.
  void Recognised(std::string_view word) { context_ += " " + std::string(word); }

  std::size_t count() const { return words_.size(); }
  // No bounds check: a handler has to establish the word count, usually through Arity, before it
  // reads a word.
  std::string_view at(std::size_t i) const { return words_[i].text; }

  // Checks the number of words; `usage` is the command's form for the message.
  bool Arity(std::size_t min, std::size_t max, std::string_view usage, std::string& error) const {
    // Both limits are inclusive and count the command word itself, so "wait 2" has two words.
    // Commands with an open end pass SIZE_MAX as the maximum.
    if (count() >= min && count() <= max) return true;
    error = (count() < min ? "too few words, expected: " : "too many words, expected: ") +
            std::string(usage);
    return false;
  }

  // Reads a zero-based index; `size` is exclusive, so a size of 8 admits 0 to 7. `what` opens the
  // error message.
  std::optional<int> Index(std::size_t word, int size, std::string_view what,
                           std::string& error) const {
    const auto value = ParseInt(at(word));
    if (!value || *value < 0 || *value >= size) {
      error = std::string(what) + " must be a whole number from 0 to " + std::to_string(size - 1) +
              ", found " + Quoted(at(word));
      return std::nullopt;
    }
    return value;
  }

  // Takes any int, negative ones included; no range is checked here.
  std::optional<int> Number(std::size_t word, std::string_view what, std::string& error) const {
    const auto value = ParseInt(at(word));
    if (!value) error = std::string(what) + " must be a whole number, found " + Quoted(at(word));
    return value;
  }

  // The result has three outcomes: true for `yes`, false for `no`, nullopt for anything else.
  // Callers test `!on` on the optional, which asks whether a word was recognised, not whether it
  // meant false. Mind the argument order: the false word comes first.
  std::optional<bool> Choice(std::size_t word, std::string_view no, std::string_view yes,
                             std::string& error) const {
    if (at(word) == yes) return true;
    if (at(word) == no) return false;
    error =
        "expected " + std::string(yes) + " or " + std::string(no) + ", found " + Quoted(at(word));
    return std::nullopt;
  }

  // A decimal number that may be negative, for positions and sizes.
  std::optional<double> Signed(std::size_t word, std::string_view what, std::string& error) const {
    std::string_view text = at(word);
    const bool negative = !text.empty() && text.front() == '-';
    // ParseSeconds refuses signs, so one minus is taken off here and put back on the result:
    // "-0.5" is read as 0.5 and returned as -0.5. "--1" still fails, since a minus remains. The
    // message quotes the word as written.
    if (negative) text.remove_prefix(1);
    auto value = ParseSeconds(text);
    if (!value) {
      error = std::string(what) + " must be a decimal number, found " + Quoted(at(word));
      return std::nullopt;
    }
    return negative ? -*value : *value;
  }

  // A path is a single word of the line, so it cannot contain a space or tab.
  std::optional<ObjectPath> Path(std::size_t word, std::string& error) const {
    return ObjectPath::Parse(at(word), error);
  }

  std::optional<CommandAction> Wait(std::string& error) {
    if (!Arity(2, 2, "wait SECONDS", error)) return std::nullopt;
    const auto seconds = ParseSeconds(at(1));
    if (!seconds) {
      error = Quoted(at(1)) + " is not a decimal number of seconds";
      return std::nullopt;
    }
    // The limit itself is allowed: 3600 passes and 3600.5 does not. Checking before the conversion
    // below also keeps the frame count within what llround can return.
    if (*seconds > kMaxWaitSeconds) {
      error = std::string(at(1)) + " seconds is longer than the longest wait of " +
              std::to_string(static_cast<int>(kMaxWaitSeconds)) + " seconds";
      return std::nullopt;
    }
    // Seconds become frames at 60 per second, rounded to the nearest: 0.5 gives 30, 0.01 gives 0.6
    // and so 1 frame, and 0.008 gives 0.48 and so 0 frames.
    return WaitCommand{static_cast<std::int64_t>(std::llround(*seconds * 60.0))};
  }

  std::optional<CommandAction> Tap(std::string& error) {
    // The cell form is recognised only with exactly three words. "tap cell" alone falls through
    // and is read as a path named "cell", while "tap other 3" falls through and fails the word
    // count below.
    if (count() == 3 && at(1) == "cell") {
      Recognised("cell");
      const auto cell = Index(2, game::Const::kItemSlotCount, "the cell", error);
      if (!cell) return std::nullopt;
      return TapCellCommand{*cell};
    }
    if (!Arity(2, 2, "tap PATH | tap cell I", error)) return std::nullopt;
    auto path = Path(1, error);
    if (!path) return std::nullopt;
    return TapCommand{std::move(*path)};
  }

  std::optional<double> Fraction(std::size_t word, std::string_view what,
                                 std::string& error) const {
    const auto value = ParseSeconds(at(word));
    // No lower bound is tested because ParseSeconds already refuses a minus sign. Both ends, 0 and
    // 1, are valid.
    if (!value || *value > 1.0) {
      error = std::string(what) + " must be a fraction of the width from 0 to 1, found " +
              Quoted(at(word));
      return std::nullopt;
    }
    return value;
  }

  // FROM and TO are checked separately and not compared, so a drag may run leftwards (0.8 to 0.2).
  std::optional<CommandAction> Drag(std::string& error) {
    if (!Arity(4, 4, "drag PATH FROM TO", error)) return std::nullopt;
    auto path = Path(1, error);
    if (!path) return std::nullopt;
    const auto from = Fraction(2, "FROM", error);
    if (!from) return std::nullopt;
    const auto to = Fraction(3, "TO", error);
    if (!to) return std::nullopt;
    return DragCommand{std::move(*path), *from, *to};
  }

  std::optional<CommandAction> Stage(std::string& error) {
    if (!Arity(2, 2, "stage N", error)) return std::nullopt;
    const auto stage = ParseInt(at(1));
    // Stages count from 1 and the last button is included, which is why the zero-based Index is
    // not used here.
    if (!stage || *stage < 1 || *stage > kStageButtons) {
      error = "the stage must be a whole number from 1 to " + std::to_string(kStageButtons) +
              ", found " + Quoted(at(1));
      return std::nullopt;
    }
    return StageCommand{*stage};
  }

  std::optional<CommandAction> Hint(std::string& error) {
    if (!Arity(2, 2, "hint N", error)) return std::nullopt;
    const auto hint = ParseInt(at(1));
    // Unlike stages, hints count from 0, so kHintCount itself is already out of range.
    if (!hint || *hint < 0 || *hint >= game::Const::kHintCount) {
      error = "the hint must be a whole number from 0 to " +
              std::to_string(game::Const::kHintCount - 1) + ", found " + Quoted(at(1));
      return std::nullopt;
    }
    return HintCommand{*hint};
  }

  std::optional<CommandAction> Print(std::string& error) {
    // The first count check is wide enough for "print tree PATH". The other reports are narrowed
    // to two words further down, once the report's name is known.
    if (!Arity(2, 3,
               "print state | print store | print record | print gimmicks | print items | "
               "print audio | print ads | print analytics | print tree [PATH]",
               error))
      return std::nullopt;
    const std::string_view what = at(1);
    if (what == "tree") {
      Recognised(what);
      if (count() == 2) return PrintTreeCommand{};
      auto path = Path(2, error);
      if (!path) return std::nullopt;
      return PrintTreeCommand{std::move(*path)};
    }
    // This test has to come before the chain of returns below, whose last line yields the store
    // report for whatever is left. A new report needs its name here and its own return there, or
    // it would print the store.
    if (what != "state" && what != "store" && what != "record" && what != "gimmicks" &&
        what != "items" && what != "audio" && what != "ads" && what != "analytics") {
      error = "unknown report " + Quoted(what) +
              ", expected state, store, record, gimmicks, items, audio, ads, analytics or tree";
      return std::nullopt;
    }
    Recognised(what);
    if (!Arity(2, 2, "print " + std::string(what), error)) return std::nullopt;
    if (what == "state") return PrintStateCommand{};
    if (what == "record") return PrintRecordCommand{};
    if (what == "gimmicks") return PrintGimmicksCommand{};
    if (what == "items") return PrintItemsCommand{};
    if (what == "audio") return PrintAudioCommand{};
    if (what == "ads") return PrintAdsCommand{};
    if (what == "analytics") return PrintAnalyticsCommand{};
    return PrintStoreCommand{};
  }

  std::optional<CommandAction> Ads(std::string& error) {
    if (!Arity(2, 2, "ads close", error)) return std::nullopt;
    if (at(1) != "close") {
      error = "unknown ads command " + Quoted(at(1)) + ", expected close";
      return std::nullopt;
    }
    return AdsCloseCommand{};
  }

  std::optional<CommandAction> Restart(std::string& error) {
    if (!Arity(1, 1, "restart", error)) return std::nullopt;
    return RestartCommand{};
  }

  std::optional<CommandAction> Expect(std::string& error) {
    // Checked apart from Arity because without a second word there is no single form to show as
    // usage.
    if (count() < 2) {
      error = "what is expected is missing";
      return std::nullopt;
    }
    const std::string_view what = at(1);
    // A match here affects the error prefix alone ("expect event: ..."); which expectation is
    // built is decided by the branches below. An unknown word is not added, so its message starts
    // with "expect: ".
    for (std::string_view known :
         {"screen", "event",   "item",     "shown",   "hidden",  "store", "lock",
          "slot",   "text",    "position", "size",    "flag",    "cell",  "selected",
          "board",  "gimmick", "rotation", "playing", "stopped", "level"})
      if (what == known) Recognised(what);
    if (what == "screen") {
      if (!Arity(3, 3, "expect screen N", error)) return std::nullopt;
      // The screen number is not held against a range, so a number that no screen has still
      // parses.
      const auto screen = Number(2, "the screen", error);
      if (!screen) return std::nullopt;
      return ExpectScreenCommand{*screen};
    }
    if (what == "event") {
      if (!Arity(4, 4, "expect event N on|off", error)) return std::nullopt;
      const auto event = Index(2, game::Const::kEventCount, "the event", error);
      if (!event) return std::nullopt;
      const auto on = Choice(3, "off", "on", error);
      if (!on) return std::nullopt;
      return ExpectEventCommand{*event, *on};
    }
    if (what == "item") {
      if (!Arity(4, 4, "expect item N STATE", error)) return std::nullopt;
      const auto item = Index(2, game::Const::kItemInfoCount, "the item", error);
      if (!item) return std::nullopt;
      const std::string_view state = at(3);
      // Comparing the text rather than a parsed number refuses "10", "-1" and "01" in one test. It
      // also makes the subtraction of '0' below yield 0 to 9.
      if (state.size() != 1 || state[0] < '0' || state[0] > '9') {
        error = "the item state must be one digit, found " + Quoted(state);
        return std::nullopt;
      }
      return ExpectItemCommand{*item, state[0] - '0'};
    }
    // The two words share one command and differ in its flag, which is true for "shown".
    if (what == "shown" || what == "hidden") {
      if (!Arity(3, 3, "expect " + std::string(what) + " PATH", error)) return std::nullopt;
      auto path = Path(2, error);
      if (!path) return std::nullopt;
      return ExpectShownCommand{std::move(*path), what == "shown"};
    }
    if (what == "store") {
      // With at least four words required, an empty value cannot be written; the value may hold
      // blanks.
      if (!Arity(4, SIZE_MAX, "expect store KEY VALUE", error)) return std::nullopt;
      std::string value = RestOfLine(line_, words_, 3);
      // The word "absent" is reserved when it is the whole value and means that the key must be
      // missing. "absent x" is compared as ordinary text.
      if (value == "absent") return ExpectStoreCommand{std::string(at(2)), std::nullopt};
      return ExpectStoreCommand{std::string(at(2)), std::move(value)};
    }
    if (what == "lock") {
      if (!Arity(3, 3, "expect lock 0|1", error)) return std::nullopt;
      const auto locked = Choice(2, "0", "1", error);
      if (!locked) return std::nullopt;
      return ExpectLockCommand{*locked};
    }
    if (what == "slot") {
      if (!Arity(4, 4, "expect slot I N", error)) return std::nullopt;
      const auto slot = Index(2, game::Const::kItemSlotCount, "the slot", error);
      if (!slot) return std::nullopt;
      // The slot's place is range checked, but its value may be any whole number, negative ones
      // included.
      const auto value = Number(3, "the slot value", error);
      if (!value) return std::nullopt;
      return ExpectSlotCommand{*slot, *value};
    }
    if (what == "cell") {
      if (!Arity(4, 4, "expect cell I N|none", error)) return std::nullopt;
      const auto cell = Index(2, game::Const::kItemSlotCount, "the cell", error);
      if (!cell) return std::nullopt;
      // "none" has to be tested before Index, which would reject it as not being a number.
      if (at(3) == "none") return ExpectCellCommand{*cell, std::nullopt};
      const auto item = Index(3, game::Const::kItemInfoCount, "the item", error);
      if (!item) return std::nullopt;
      return ExpectCellCommand{*cell, *item};
    }
    if (what == "selected") {
      if (!Arity(3, 3, "expect selected N|none", error)) return std::nullopt;
      if (at(2) == "none") return ExpectSelectedCommand{std::nullopt};
      const auto item = Index(2, game::Const::kItemInfoCount, "the item", error);
      if (!item) return std::nullopt;
      return ExpectSelectedCommand{*item};
    }
    if (what == "board") {
      if (!Arity(4, 4, "expect board NAME shown|hidden", error)) return std::nullopt;
      const auto shown = Choice(3, "hidden", "shown", error);
      if (!shown) return std::nullopt;
      // The board's name is passed on as written; an unknown name is not a syntax error.
      return ExpectBoardCommand{std::string(at(2)), *shown};
    }
    if (what == "text") {
      // Three words are enough here, unlike for store: with no text after the path, RestOfLine
      // returns an empty string and the command expects an empty text.
      if (!Arity(3, SIZE_MAX, "expect text PATH TEXT...", error)) return std::nullopt;
      auto path = Path(2, error);
      if (!path) return std::nullopt;
      return ExpectTextCommand{std::move(*path), RestOfLine(line_, words_, 3)};
    }
    if (what == "position") {
      // Five words mean x and y, six add z. The loop takes as many coordinates as were written, so
      // `values` ends up with two or three entries.
      if (!Arity(5, 6, "expect position PATH X Y [Z]", error)) return std::nullopt;
      auto path = Path(2, error);
      if (!path) return std::nullopt;
      std::vector<double> values;
      for (std::size_t i = 3; i < count(); ++i) {
        const auto v = Signed(i, "a coordinate", error);
        if (!v) return std::nullopt;
        values.push_back(*v);
      }
      return ExpectPositionCommand{std::move(*path), std::move(values)};
    }
    if (what == "size") {
      if (!Arity(5, 5, "expect size PATH W H", error)) return std::nullopt;
      auto path = Path(2, error);
      if (!path) return std::nullopt;
      const auto w = Signed(3, "the width", error);
      if (!w) return std::nullopt;
      const auto h = Signed(4, "the height", error);
      if (!h) return std::nullopt;
      return ExpectSizeCommand{std::move(*path), *w, *h};
    }
    if (what == "flag") {
      if (!Arity(4, 4, "expect flag NAME on|off", error)) return std::nullopt;
      const std::string_view flag = at(2);
      const std::vector<std::string_view> flags = RecordFlagNames();
      // Checking the name while parsing reports a misspelt flag with its line, before a command is
      // built from it.
      if (std::find(flags.begin(), flags.end(), flag) == flags.end()) {
        error = "unknown flag " + Quoted(flag) + ", expected ";
        // Joins the names as a sentence would: three flags a, b and c come out as "a, b or c".
        for (std::size_t i = 0; i < flags.size(); ++i)
          error += (i == 0 ? "" : i + 1 == flags.size() ? " or " : ", ") + std::string(flags[i]);
        return std::nullopt;
      }
      const auto on = Choice(3, "off", "on", error);
      if (!on) return std::nullopt;
      return ExpectFlagCommand{std::string(flag), *on};
    }
    if (what == "gimmick") {
      if (!Arity(5, 5, "expect gimmick ARRAY INDEX VALUE", error)) return std::nullopt;
      // The names and lengths come from a record of our own: they are the same in every game.
      const game::GameState record;
      // The array is looked up by name and its own length bounds the index, so an array of 5
      // admits 0 to 4. The value is not limited.
      if (const auto array = GimmickArray(record, at(2))) {
        const auto index = Index(3, static_cast<int>(array->size()), "the index", error);
        if (!index) return std::nullopt;
        const auto value = Number(4, "the value", error);
        if (!value) return std::nullopt;
        return ExpectGimmickCommand{std::string(at(2)), *index, *value};
      }
      error = "unknown gimmick array " + Quoted(at(2));
      return std::nullopt;
    }
    if (what == "rotation") {
      if (!Arity(6, 6, "expect rotation PATH X Y Z", error)) return std::nullopt;
      auto path = Path(2, error);
      if (!path) return std::nullopt;
      double angles[3] = {};
      // Words 3, 4 and 5 are the x, y and z angles in that order. They are stored as written,
      // without wrapping, so -90 stays -90 and does not become 270.
      for (std::size_t i = 0; i < 3; ++i) {
        const auto v = Signed(3 + i, "an angle", error);
        if (!v) return std::nullopt;
        angles[i] = *v;
      }
      return ExpectRotationCommand{std::move(*path), angles[0], angles[1], angles[2]};
    }
    if (what == "playing" || what == "stopped") {
      // The clip name is a single word and is not checked against existing clips here.
      if (!Arity(3, 3, "expect " + std::string(what) + " CLIP", error)) return std::nullopt;
      return ExpectPlayingCommand{std::string(at(2)), what == "playing"};
    }
    if (what == "level") {
      if (!Arity(4, 4, "expect level GROUP DB", error)) return std::nullopt;
      // Levels in decibels are often negative, hence Signed: "-12.5" is accepted.
      const auto decibels = Signed(3, "the level in dB", error);
      if (!decibels) return std::nullopt;
      return ExpectLevelCommand{std::string(at(2)), *decibels};
    }
    if (what == "record") {
      if (!Arity(4, SIZE_MAX, "expect record FIELD VALUE", error)) return std::nullopt;
      // The value stays text, with its inner spacing, and the field name is not checked at this
      // point.
      return ExpectRecordCommand{std::string(at(2)), RestOfLine(line_, words_, 3)};
    }
    error = "unknown expectation " + Quoted(what) +
            ", expected screen, event, item, shown, hidden, store, lock, slot, text, position, "
            "size, flag, record, cell, selected, board, gimmick, rotation, playing, stopped or "
            "level";
    return std::nullopt;
  }

  // Not owned. It is kept beside the words because RestOfLine needs the original spacing between
  // them.
  std::string_view line_;
  std::vector<Word> words_;
  std::string context_;
};

}  // namespace

// Errors do not stop the loop, so a result can hold commands and errors together; a caller has to
// look at `errors` before using `commands`.
Script ParseScript(std::string_view text) {
  Script script;
  // A byte-order mark left by an editor is not part of the first command.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNumber = 0;
  while (!text.empty()) {
    // Blank and comment lines are counted too, so that reported numbers match those shown in an
    // editor.
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without a newline the rest of the text is the last line and the loop ends after it. A
    // newline at the very end leaves an empty view and so adds no extra line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Lines ending in "\r\n" would otherwise leave the carriage return on the last word, and
    // "on\r" would not match "on".
    if (line.ends_with('\r')) line.remove_suffix(1);

    auto words = SplitWords(line);
    // Skips blank and comment lines; it also guarantees LineParser the first word that it reads
    // unchecked.
    if (words.empty()) continue;
    // Must be taken before `words` is moved into the parser below.
    std::string written = RestOfLine(line, words, 0);
    std::string error;
    LineParser parser(line, std::move(words));
    if (auto action = parser.Parse(error))
      script.commands.push_back(ScriptCommand{lineNumber, std::move(written), std::move(*action)});
    else
      script.errors.push_back(ScriptError{lineNumber, std::move(error)});
  }
  return script;
}

}  // namespace headless
