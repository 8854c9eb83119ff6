/*
 * Checks how script text becomes commands and errors. A script line goes through ParseScript,
 * which returns a Script holding the parsed commands and the errors, both with their line numbers.
 * Tests of valid input go through ParseOne, which insists on a single command without errors and
 * hands back its action; the caller then picks the expected alternative out of that variant. Tests
 * of layout and of bad input look at the Script directly, since they need line numbers, the kept
 * command text or the messages.
 */
#include <gtest/gtest.h>

#include "apps/headless/Script.h"

namespace headless {
namespace {

// Parses a one-command script that must be valid.
CommandAction ParseOne(const std::string& line) {
  const Script script = ParseScript(line);
  // The message part of an EXPECT is evaluated on failure alone, so errors.front() is not reached
  // while the list is empty.
  EXPECT_TRUE(script.errors.empty()) << line << ": " << script.errors.front().message;
  EXPECT_EQ(script.commands.size(), 1u) << line;
  // The expectations above do not stop the function, so an empty command list must still yield
  // something: a default action, which holds the variant's first alternative. A caller that asks
  // for another one with std::get then gets an exception instead of a read past the end.
  return script.commands.empty() ? CommandAction{} : script.commands.front().action;
}

// A second is 60 frames and the product is rounded to the nearest whole one: 0.01 s is 0.6 frames
// and becomes 1, 0.008 s is 0.48 and becomes 0, 0.0251 s is 1.506 and becomes 2. Digits may be
// missing on one side of the point, as in ".25" and "2.".
TEST(ScriptParse, WaitRoundsSecondsToWholeFrames) {
  const struct {
    const char* line;
    std::int64_t frames;
  } cases[] = {
      {"wait 0", 0},     {"wait 1", 60},     {"wait 0.5", 30},
      {"wait .25", 15},  {"wait 2.", 120},   {"wait 0.01", 1},
      {"wait 0.008", 0}, {"wait 0.0251", 2}, {"wait 3600", 216000},
  };
  for (const auto& c : cases) {
    const auto action = ParseOne(c.line);
    // Guards the std::get below, which throws on the wrong alternative; being an ASSERT, it also
    // ends the test at the first such case.
    ASSERT_TRUE(std::holds_alternative<WaitCommand>(action)) << c.line;
    EXPECT_EQ(std::get<WaitCommand>(action).frames, c.frames) << c.line;
  }
}

TEST(ScriptParse, ReadsEveryCommandWithItsArguments) {
  EXPECT_EQ(std::get<TapCommand>(ParseOne("tap Canvas/Panel/Left")).target.ToString(),
            "Canvas/Panel/Left");
  const auto anywhere = std::get<TapCommand>(ParseOne("tap //Left")).target;
  EXPECT_TRUE(anywhere.anywhere());
  EXPECT_EQ(anywhere.target(), "Left");

  EXPECT_TRUE(std::holds_alternative<PrintStateCommand>(ParseOne("print state")));
  EXPECT_TRUE(std::holds_alternative<PrintStoreCommand>(ParseOne("print store")));
  // The path of "print tree" is optional: root stays empty without one, and with one it keeps the
  // leading "//" that asks for a name anywhere.
  EXPECT_FALSE(std::get<PrintTreeCommand>(ParseOne("print tree")).root);
  EXPECT_EQ(std::get<PrintTreeCommand>(ParseOne("print tree //Panel")).root->ToString(), "//Panel");
  EXPECT_TRUE(std::holds_alternative<RestartCommand>(ParseOne("restart")));

  EXPECT_EQ(std::get<ExpectScreenCommand>(ParseOne("expect screen 104")).screen, 104);
  const auto event = std::get<ExpectEventCommand>(ParseOne("expect event 99 on"));
  EXPECT_EQ(event.event, 99);
  EXPECT_TRUE(event.on);
  EXPECT_FALSE(std::get<ExpectEventCommand>(ParseOne("expect event 0 off")).on);
  const auto item = std::get<ExpectItemCommand>(ParseOne("expect item 39 9"));
  EXPECT_EQ(item.item, 39);
  EXPECT_EQ(item.state, 9);
  EXPECT_TRUE(std::get<ExpectShownCommand>(ParseOne("expect shown //Door")).shown);
  EXPECT_FALSE(std::get<ExpectShownCommand>(ParseOne("expect hidden Canvas/Door")).shown);
  EXPECT_TRUE(std::get<ExpectLockCommand>(ParseOne("expect lock 1")).locked);
  EXPECT_FALSE(std::get<ExpectLockCommand>(ParseOne("expect lock 0")).locked);
  const auto slot = std::get<ExpectSlotCommand>(ParseOne("expect slot 19 99"));
  EXPECT_EQ(slot.slot, 19);
  EXPECT_EQ(slot.value, 99);
}

TEST(ScriptParse, StoreValueAndTextTakeTheRestOfTheLineAsWritten) {
  // Runs of blanks before the key and before the value are skipped and trailing ones dropped, but
  // the two spaces inside the value survive.
  const auto store = std::get<ExpectStoreCommand>(ParseOne("expect  store Name  two  words  "));
  EXPECT_EQ(store.key, "Name");
  EXPECT_EQ(store.value, "two  words");
  // The word "absent" alone leaves the value empty, meaning that the key must not be stored. With
  // anything after it, as in the next check, it is ordinary text.
  EXPECT_FALSE(std::get<ExpectStoreCommand>(ParseOne("expect store Name absent")).value);
  EXPECT_EQ(std::get<ExpectStoreCommand>(ParseOne("expect store Name absent too")).value,
            "absent too");

  const auto text = std::get<ExpectTextCommand>(ParseOne("expect text //Title A\tB  C # note"));
  // The tab and the double space stay. The '#' after a blank starts a comment, which is cut off
  // together with the blank before it, while in "Room#3" below the '#' touches the word and
  // belongs to the text.
  EXPECT_EQ(text.text, "A\tB  C");
  EXPECT_EQ(std::get<ExpectTextCommand>(ParseOne("expect text //Title Room#3")).text, "Room#3");
  // Leaving the text out is valid and expects an empty one, unlike "expect store KEY", which is
  // rejected without a value.
  EXPECT_EQ(std::get<ExpectTextCommand>(ParseOne("expect text //Title")).text, "");
}

TEST(ScriptParse, KeepsLineNumbersAndTheCommandAsWritten) {
  // Packs the layout variations into one script: a UTF-8 byte order mark before the first comment,
  // CRLF and LF endings, an empty line, a line holding just a tab, and a last line without a line
  // break.
  const Script script = ParseScript(
      "\xEF\xBB\xBF# a walkthrough\r\n"
      "\r\n"
      "   wait 1   # settle\r\n"
      "\t\n"
      "tap  //Door\n"
      "restart");
  ASSERT_TRUE(script.errors.empty());
  ASSERT_EQ(script.commands.size(), 3u);
  EXPECT_EQ(script.commands[0].line, 3);
  // The kept text has lost its indentation, its comment and the carriage return; blanks between
  // words stay, as "tap  //Door" shows.
  EXPECT_EQ(script.commands[0].text, "wait 1");
  EXPECT_EQ(script.commands[1].line, 5);
  EXPECT_EQ(script.commands[1].text, "tap  //Door");
  EXPECT_EQ(script.commands[2].line, 6);
}

// The expected messages are fragments, searched for inside the real ones, so a row can give just
// the part that matters to it. Several rows sit right outside a limit: 3600.1 seconds, where 3600
// is accepted, stage 0 and 33 around 1 to 32, event 100, item 40, slot 20. "wait 1#x" fails as a
// number because its '#' follows no blank and so starts no comment.
TEST(ScriptParse, RejectsMalformedCommands) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"jump 3", "unknown command \"jump\""},
      {"Wait 1", "unknown command \"Wait\""},
      {"wait", "wait: too few words, expected: wait SECONDS"},
      {"wait 1 2", "too many words"},
      {"wait -1", "wait: \"-1\" is not a decimal number of seconds"},
      {"wait 1e3", "is not a decimal number"},
      {"wait 1.2.3", "is not a decimal number"},
      {"wait .", "is not a decimal number"},
      {"wait nan", "is not a decimal number"},
      {"wait 1#x", "is not a decimal number"},
      {"wait 3600.1", "longer than the longest wait of 3600 seconds"},
      {"tap", "too few words, expected: tap PATH"},
      {"tap a b", "too many words"},
      {"tap //", "tap: \"//\" needs the name of an object"},
      {"tap //a/b", "cannot contain '/'"},
      {"tap Canvas//Left", "separated by single '/'"},
      {"tap /Canvas", "separated by single '/'"},
      {"tap Canvas/", "separated by single '/'"},
      {"print", "print: too few words"},
      {"print states", "print: unknown report \"states\""},
      {"print state now", "print state: too many words, expected: print state"},
      {"print store all", "too many words, expected: print store"},
      {"print tree a b", "too many words"},
      {"restart now", "too many words, expected: restart"},
      {"drag //Volume 0", "drag: too few words, expected: drag PATH FROM TO"},
      {"drag //Volume 0 1.5",
       "drag: TO must be a fraction of the width from 0 to 1, found \"1.5\""},
      {"drag //Volume -0.1 1", "FROM must be a fraction of the width from 0 to 1"},
      {"stage 0", "stage: the stage must be a whole number from 1 to 32, found \"0\""},
      {"stage 33", "from 1 to 32"},
      {"stage", "stage: too few words, expected: stage N"},
      {"hint 100", "hint: the hint must be a whole number from 0 to 99, found \"100\""},
      {"hint -1", "from 0 to 99"},
      {"hint", "hint: too few words, expected: hint N"},
      {"expect", "expect: what is expected is missing"},
      {"expect colour 3", "expect: unknown expectation \"colour\""},
      {"expect screen", "too few words, expected: expect screen N"},
      {"expect screen 1.5", "the screen must be a whole number, found \"1.5\""},
      {"expect event 100 on", "the event must be a whole number from 0 to 99, found \"100\""},
      {"expect event -1 on", "from 0 to 99"},
      {"expect event 3 yes", "expect event: expected on or off, found \"yes\""},
      {"expect event 3", "too few words"},
      {"expect item 40 1", "the item must be a whole number from 0 to 39"},
      {"expect item 3 10", "the item state must be one digit, found \"10\""},
      {"expect item 3 x", "one digit"},
      {"expect shown", "too few words, expected: expect shown PATH"},
      {"expect hidden a b", "too many words, expected: expect hidden PATH"},
      {"expect store Key", "too few words, expected: expect store KEY VALUE"},
      {"expect lock 2", "expected 1 or 0, found \"2\""},
      {"expect slot 20 1", "the slot must be a whole number from 0 to 19"},
      {"expect slot 0 x", "the slot value must be a whole number"},
      {"expect text", "too few words"},
      {"expect text a//b hi", "expect text: \"a//b\": a path of names separated by single '/'"},
  };
  for (const auto& c : cases) {
    const Script script = ParseScript(c.line);
    // One bad line must give exactly one error. The ASSERT also protects the front() calls below
    // from an empty list.
    ASSERT_EQ(script.errors.size(), 1u) << c.line;
    EXPECT_EQ(script.errors.front().line, 1) << c.line;
    EXPECT_NE(script.errors.front().message.find(c.message), std::string::npos)
        << c.line << " gave: " << script.errors.front().message;
    // A rejected line leaves no half-read command behind.
    EXPECT_TRUE(script.commands.empty()) << c.line;
  }
}

TEST(ScriptParse, ReportsEveryErrorOfTheScriptWithItsLine) {
  const Script script = ParseScript(
      "wait 1\n"
      "wait x\n"
      "# fine\n"
      "tap //\n"
      "print state\n"
      "expect event 200 on\n");
  ASSERT_EQ(script.errors.size(), 3u);
  EXPECT_EQ(script.errors[0].line, 2);
  EXPECT_EQ(script.errors[1].line, 4);
  EXPECT_EQ(script.errors[2].line, 6);
  EXPECT_EQ(script.commands.size(), 2u);
}

}  // namespace
}  // namespace headless
