/*
 * Feeds keys from the simulated line and the local console to inputLine, inputKey and menuKey,
 * then checks the text returned, the echo on each screen and the state left in b.in. Tables cover
 * the line options, editable defaults and pre-typed text; single tests cover word wrap, function
 * keys and the chat. Keys are queued before the call because the call itself reads them, and those
 * meant for later are scheduled some seconds ahead. What one line leaves in b.in, such as
 * carryText, capsLock or chatPending, is what the next line starts from.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "board/board_exits.h"
#include "terminal/input.h"
#include "terminal_fixture.h"
#include "support/caller_erase.h"

namespace orva {
namespace {

struct LineCase {
  const char* name;
  LineOptions options;
  std::function<void(InputState&)> state;   // sticky state set before the line
  std::string typed;   // the caller's keys
  std::string text;    // the line returned
  std::string echo;    // what the caller received
};
// GoogleTest finds this through the argument's namespace and prints the case name when a test
// fails, instead of the bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

// In the echo \a is the bell for a refused key, and "\b \b" rubs out one character. With maxLength
// 8 the 9 is refused with a bell, then the backspace removes the 8, which leaves "1234567". In
// fileName mode the ninth letter gets a dot put before it, so "abcdefghi" becomes "ABCDEFGH.I".
// Literals are split after a hex escape, as in "\x7f" "d", because the escape would otherwise take
// the following hex digit as its own.
const LineCase lineCases[] = {
    {"plain", {}, nullptr, "hello\r", "hello", "hello\r\n"},
    {"upperCase", {.upperCase = true}, nullptr, "abc\r", "ABC", "ABC\r\n"},
    {"capitaliseFirst", {.capitaliseFirst = true}, nullptr, "ada  lovelace\r", "Ada  Lovelace",
     "Ada  Lovelace\r\n"},
    {"masked", {.inputMode = InputMode::masked}, nullptr, "pw1\r", "pw1", "___\r\n"},
    {"maskedAfterSemicolon", {.inputMode = InputMode::maskedAfterSemicolon}, nullptr, "ada;pw\r", "ada;pw",
     "ada;__\r\n"},
    {"telephone", {.inputMode = InputMode::telephone}, nullptr, "5551234\r", "555-1234", "555-1234\r\n"},
    {"telephoneDashTyped", {.inputMode = InputMode::telephone}, nullptr, "555-1234\r", "555-1234", "555-1234\r\n"},
    {"fileNameNineLetters", {.inputMode = InputMode::fileName}, nullptr, "abcdefghi\r", "ABCDEFGH.I",
     "ABCDEFGH.I\r\n"},
    {"fileNameSecondDot", {.inputMode = InputMode::fileName}, nullptr, "ab.c.d\r", "AB.CD", "AB.C\aD\r\n"},
    {"fileNameFourthExtension", {.inputMode = InputMode::fileName}, nullptr, "a.bcde\r", "A.BCD", "A.BCD\a\r\n"},
    {"fileNameLeadingDot", {.inputMode = InputMode::fileName}, nullptr, ".a\r", "A", "\aA\r\n"},
    {"fileNameNoBlank", {.inputMode = InputMode::fileName}, nullptr, "a b\r", "AB", "A\aB\r\n"},
    {"fileNameLimitTwelve", {.inputMode = InputMode::fileName}, nullptr, "abcdefgh.ijkl\r", "ABCDEFGH.IJK",
     "ABCDEFGH.IJK\a\r\n"},
    {"forbiddenSet1", {.forbiddenSet = ForbiddenSet::names}, nullptr, "a*b c;\r", "ab c", "a\ab c\a\r\n"},
    {"forbiddenSet2", {.forbiddenSet = ForbiddenSet::words}, nullptr, "a b#c\r", "abc", "a\ab\ac\r\n"},
    {"maxLength8", {.maxLength = 8}, nullptr, "123456789\b\r", "1234567",
     "12345678\a\b \b\r\n"},
    {"quoteToApostrophe", {.quoteToApostrophe = true}, nullptr, "say \"hi\"\r", "say 'hi'",
     "say 'hi'\r\n"},
    {"backspaceAndDel", {}, nullptr, "abc\b\x7f" "d\r", "ad", "abc\b \b\b \bd\r\n"},
    {"backspaceOnEmpty", {}, nullptr, "\bab\r", "ab", "ab\r\n"},
    {"ctrlXStartsOver", {}, nullptr, "abc\x18" "de\r", "de", "abc\b \b\b \b\b \bde\r\n"},
    {"escStartsOver", {}, nullptr, "abc\x1b" "de\r", "de", "abc\b \b\b \b\b \bde\r\n"},
    {"ctrlCEndsAtOnce", {}, nullptr, "ab\x03zz", "\x03", "ab\r\n"},
    {"controlCharactersIgnored", {}, nullptr, "a\x01\x02\x7b" "b\r", "a{b", "a{b\r\n"},
    {"graphicWithoutAnsiIgnored", {}, nullptr, "a\x81\xdb" "b\r", "ab", "ab\r\n"},
    {"fileMenuQuestion", {}, [](InputState& in) { in.fileMenuMode = true; }, "?", "?", "?\r\n"},
    {"fileMenuAtMostEight", {}, [](InputState& in) { in.fileMenuMode = true; }, "abcdefghi\r", "abcdefgh",
     "abcdefgh\a\r\n"},
    {"fileMenuNoAutomaticDot", {.inputMode = InputMode::fileName}, [](InputState& in) { in.fileMenuMode = true; },
     "abcdefghi\r", "ABCDEFGH", "ABCDEFGH\a\r\n"},
    {"capsLock", {}, [](InputState& in) { in.capsLock = true; }, "abc\r", "ABC", "ABC\r\n"},
    {"ctrlLClearsCapsLock", {}, [](InputState& in) { in.capsLock = true; }, "a\x0c" "b\r", "Ab", "Ab\r\n"},
    {"ctrlUFromCallerIgnored", {}, nullptr, "a\x15" "b\r", "ab", "ab\r\n"},
    {"singleKey", {.upperCase = true, .singleKey = true}, nullptr, "x", "X", "X\r\n"},
    {"singleKeyEnterIsEmpty", {.singleKey = true}, nullptr, "\r", "", "\r\n"},
    {"singleKeySkipsEditing", {.upperCase = true, .singleKey = true}, nullptr, "\b\x18q", "Q",
     "Q\r\n"},
};

// The fixture already brings the GoogleTest base class, so WithParamInterface adds just the
// parameter.
class InputLineCases : public TerminalTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(InputLineCases, ReturnsAndEchoes) {
  const LineCase& c = GetParam();
  connectCaller();
  if (c.state) c.state(b.in);
  sim.line().callerTypes(c.typed);
  EXPECT_EQ(inputLine(b, c.options).text, c.text);
  EXPECT_EQ(callerText(), c.echo);
  // The one-shot options went with the line: the next one, without them, takes the text as typed.
  b.in.capsLock = b.in.fileMenuMode = false;
  // Some cases end before all their keys are read: Ctrl-C leaves "zz" on the line, which would
  // otherwise start the next input.
  while (sim.line().readByte() != -1) {
  }
  // callerText keeps growing, so the second echo is compared from this point on.
  const std::size_t echoed = callerText().size();
  // Lower case, a semicolon, a blank, a quote and more than eight characters: an option left over
  // from the first line, such as upperCase, a forbidden set or maxLength 8, would change this text
  // or its echo.
  const std::string plain = "a;b c\"defghijklm";
  sim.line().callerTypes(plain + "\r");
  EXPECT_EQ(inputLine(b).text, plain);
  EXPECT_EQ(callerText().substr(echoed), plain + "\r\n");
}

// The last argument makes the case name part of the test name, so names must be unique and hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, InputLineCases, ::testing::ValuesIn(lineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// capsLock outlives the line it was set in; Ctrl-L, typed as \x0c, clears it, and that too lasts
// beyond the line.
TEST_F(TerminalTest, CapsLockStaysUntilCtrlL) {
  connectCaller();
  b.in.capsLock = true;
  sim.line().callerTypes("a\r");
  inputLine(b);
  EXPECT_TRUE(b.in.capsLock);
  sim.line().callerTypes("a\x0c\r");
  inputLine(b);
  EXPECT_FALSE(b.in.capsLock);
}

TEST_F(TerminalTest, CtrlUOnTheLocalKeyboardSetsCapsLock) {
  // The a comes before Ctrl-U and stays small, the b after it is raised. The same key from the
  // caller's side is ignored, as the ctrlUFromCallerIgnored case shows.
  sim.console().press("a\x15" "b\r");
  EXPECT_EQ(inputLine(b).text, "aB");
  EXPECT_TRUE(b.in.capsLock);
}

TEST_F(TerminalTest, FileMenuModeStaysSet) {
  connectCaller();
  b.in.fileMenuMode = true;
  // No Enter is needed: in file menu mode the question mark ends the line by itself.
  sim.line().callerTypes("?");
  inputLine(b);
  EXPECT_TRUE(b.in.fileMenuMode);
}

TEST_F(TerminalTest, AnsiCallersTypeGraphicLettersRaisedInCodePage437) {
  connectCaller();
  ansi();
  // The first four bytes are small letters of code page 437, raised through their own pairs, such
  // as \x81 to \x9a; \xdb is a block graphic and has no capital. Without ANSI such bytes are
  // dropped.
  sim.line().callerTypes("\x81\x87\x94\xa4\xdb\r");
  EXPECT_EQ(inputLine(b, {.upperCase = true}).text, "\x9a\x80\x99\xa5\xdb");
}

TEST_F(TerminalTest, TabMovesToTheNextColumnOfEight) {
  connectCaller();
  // Goes to the local screen alone, so the caller's text below has no prompt in it, yet the tab is
  // measured from this cursor position.
  printLocal(b, "\x1b[5;1HName: ");   // the cursor stands in column 7
  sim.line().callerTypes("ab\tc\r");
  EXPECT_EQ(inputLine(b).text, "ab       c");   // "ab" ends in column 8, the blanks reach column 16
  EXPECT_EQ(callerText(), "ab       c\r\n");
}

TEST_F(TerminalTest, TabIsIgnoredWithALengthLimit) {
  connectCaller();
  sim.line().callerTypes("a\tb\r");
  // The tab adds neither blanks nor a character of its own, so a and b end up side by side.
  EXPECT_EQ(inputLine(b, {.maxLength = 5}).text, "ab");
}

struct DefaultCase {
  const char* name;
  std::string typed, text;
};
void PrintTo(const DefaultCase& c, std::ostream* os) { *os << c.name; }

class EditableDefault : public TerminalTest, public ::testing::WithParamInterface<DefaultCase> {};

// The first key decides about the default. A letter rubs out "old" and starts afresh; a blank is
// added behind it, after which x is an ordinary further letter and gives "old x"; a backspace
// takes off the d, and x then gives "olx".
TEST_P(EditableDefault, LetterReplacesItBlankAndBackspaceKeepIt) {
  connectCaller();
  sim.line().callerTypes(GetParam().typed);
  EXPECT_EQ(inputLine(b, {.pretyped = "old"}).text, GetParam().text);
  // The default is sent before the first key is handled, so it shows even where a letter then
  // replaces it.
  EXPECT_EQ(callerText().substr(0, 3), "old");
  EXPECT_TRUE(b.in.carryText.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, EditableDefault,
                         ::testing::Values(DefaultCase{"letter", "x\r", "x"}, DefaultCase{"blank", " x\r", "old x"},
                                           DefaultCase{"backspace", "\bx\r", "olx"},
                                           DefaultCase{"enter", "\r", "old"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Text pre-typed into a line (the name typed at the logon prompt, where nothing is refused) keeps only
// what typing could have put there; ENTER takes what is shown.
struct PretypedCase {
  const char* name;
  LineOptions options;
  bool ansi;
  // carried goes in as the pre-typed text; shown is both what the caller sees of it and what Enter
  // returns.
  std::string carried, shown;
};
void PrintTo(const PretypedCase& c, std::ostream* os) { *os << c.name; }

// Characters are dropped one by one, not as sequences: of "\x1b[2J" just the escape goes and "[2J"
// stays as plain text. Graphic bytes stay for an ANSI caller, but the escape is dropped there too.
const PretypedCase pretypedCases[] = {
    {"refusedSetOne", {.forbiddenSet = ForbiddenSet::names}, false, "Eve $(id) `x`, \"q\";rm", "Eve id x qrm"},
    {"refusedSetTwo", {.forbiddenSet = ForbiddenSet::words}, false, "a b#c.d", "abc.d"},
    {"controlCodes", {}, false, "a\x1b[2Jb\x07\x7f", "a[2Jb"},
    {"graphicWithoutAnsi", {}, false, "Jos\x82 \xff\x9b", "Jos "},
    {"graphicWithAnsi", {}, true, "Jos\x82 \xff\x9b\x1b", "Jos\x82 \xff\x9b"},
    {"fileNameMode", {.inputMode = InputMode::fileName}, false, "A B#C.TXT", "ABC.TXT"},
    {"nothingRefused", {}, false, "a;b, c!", "a;b, c!"},
};

class PretypedText : public TerminalTest, public ::testing::WithParamInterface<PretypedCase> {};

TEST_P(PretypedText, PassesTheRefusalOfATypedLine) {
  const PretypedCase& c = GetParam();
  connectCaller();
  if (c.ansi) ansi();
  LineOptions options = c.options;
  options.pretyped = c.carried;
  // Enter alone, so the result is the pre-typed text after filtering with nothing typed into it.
  sim.line().callerTypes("\r");
  EXPECT_EQ(inputLine(b, options).text, c.shown);
  EXPECT_EQ(sim.line().callerPlainText(), c.shown + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(Texts, PretypedText, ::testing::ValuesIn(pretypedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TerminalTest, LetterErasesTheDefaultOnBothScreens) {
  connectCaller();
  sim.line().callerTypes("x\r");
  inputLine(b, {.pretyped = "old"});
  // Each of the three letters costs backspace, blank, backspace before the x is shown.
  EXPECT_EQ(callerText(), "old\b \b\b \b\b \bx\r\n");
}

// A default takes the place of a word the last line carried, and only the line's start gets it: after
// Ctrl-X the line starts empty.
TEST_F(TerminalTest, PretypedTextReplacesACarriedWordAndGoesWithARestart) {
  connectCaller();
  b.in.carryText = "carried";
  // Mode 2 together with a text is the state a wrapped line leaves behind.
  b.in.carryMode = 2;
  // The blank keeps the default and makes it "old ", Ctrl-X then empties the line, and x starts it
  // again. Had the default come back after Ctrl-X, the result would not be a bare x.
  sim.line().callerTypes(" \x18x\r");
  EXPECT_EQ(inputLine(b, {.pretyped = "old"}).text, "x");
  EXPECT_TRUE(callerText().starts_with("old ")) << callerText();
  EXPECT_EQ(callerText().find("carried"), std::string::npos);
  EXPECT_TRUE(b.in.carryText.empty());
}

TEST_F(TerminalTest, PretypedTextThatContinuesIsNotErasedByALetter) {
  connectCaller();
  sim.line().callerTypes("line\r");
  // pretypedContinues switches off the replacing by a first letter, so the l is added behind "half
  // a ".
  EXPECT_EQ(inputLine(b, {.pretyped = "half a ", .pretypedContinues = true}).text, "half a line");
}

// A word carried over by the wrap is the start of the caller's own sentence, so the first letter
// joins it where it would replace a default.
TEST_F(TerminalTest, WrapCarryIsNotErasedByALetter) {
  connectCaller();
  b.in.carryText = "abc";
  b.in.carryMode = 2;
  sim.line().callerTypes("d\r");
  EXPECT_EQ(inputLine(b).text, "abcd");
}

// Each word takes five characters with its blank, so words(12) is 60 long and words(13) is 65.
std::string words(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "abcd ";
  return text;
}

TEST_F(TerminalTest, SixtyEightCharactersAreReturnedWhole) {
  connectCaller();
  // 65 + 3 = 68, the longest line that comes back without a wrap.
  const std::string line = words(13) + "xyz";
  ASSERT_EQ(line.size(), 68u);
  sim.line().callerTypes(line + "\r");
  EXPECT_EQ(inputLine(b).text, line);
  EXPECT_TRUE(b.in.carryText.empty());
  EXPECT_EQ(b.in.carryMode, 0);
}

TEST_F(TerminalTest, SixtyNinthCharacterWrapsTheWordIntoTheNextInput) {
  connectCaller();
  // 60 + 9 = 69, so the final s sets off the wrap and "more" stays on the line for the next call.
  sim.line().callerTypes(words(12) + "wordnines" + "more\r");
  // The blank before the carried word stays at the end of the returned line.
  EXPECT_EQ(inputLine(b).text, words(12));
  EXPECT_EQ(b.in.carryText, "wordnines");
  EXPECT_EQ(b.in.carryMode, 2);
  // The carried word is rubbed out on the caller's screen, nine characters, before the line is
  // ended.
  EXPECT_EQ(callerText(), words(12) + "wordnines" + testing::callerErased(9) + "\r\n");
  // The second call starts with the carried word and reads the waiting keys behind it, which also
  // uses up carryText.
  EXPECT_EQ(inputLine(b).text, "wordninesmore");
  EXPECT_TRUE(b.in.carryText.empty());
}

TEST_F(TerminalTest, WordLongerThanTwentyBreaksAfterItsTwentyFirstCharacter) {
  connectCaller();
  const std::string word = "abcdefghijklmnopqrstuvwx";   // 24 letters, the 24th is the 69th character
  // 45 + 24 = 69, so the wrap comes at the x. The word is over twenty letters long and is split
  // instead of carried whole: 21 letters stay and "vwx" goes to the next line.
  sim.line().callerTypes(words(9) + word + "\r");
  EXPECT_EQ(inputLine(b).text, words(9) + word.substr(0, 21));
  EXPECT_EQ(b.in.carryText, "vwx");
}

TEST_F(TerminalTest, CallersCharacterWinsWhenBothSidesTypeAtOnce) {
  connectCaller();
  sim.line().callerTypes("y\r");
  sim.console().press("x");
  EXPECT_EQ(inputLine(b).text, "y");
  // The local x is thrown away, not kept for the next prompt.
  EXPECT_FALSE(sim.console().keyWaiting());
}

// Unlike the plain local key in the test before, a function key pressed together with a caller's
// key must still take effect.
TEST_F(TerminalTest, SysopKeysAreNotLostToACallerTypingAtTheSameMoment) {
  connectCaller();
  sim.line().callerTypes("y");
  sim.console().pressExtended(keys::F9);
  EXPECT_THROW(inputLine(b), HangUp);
  // Rules out a HangUp that came with the timeout message, so that it can be put down to F9.
  EXPECT_EQ(callerText().find("KEY TIMEOUT"), std::string::npos);
  sim.line().callerTypes("y");
  sim.console().pressExtended(keys::AltF10);
  EXPECT_THROW(inputLine(b), ExitBoard);
}

TEST_F(TerminalTest, LocalKeysAreEchoedToTheCaller) {
  connectCaller();
  sim.console().press("hi\r");
  EXPECT_EQ(inputLine(b).text, "hi");
  EXPECT_EQ(callerText(), "hi\r\n");
}

// No caller is connected here, so the echo stays on the local screen.
TEST_F(TerminalTest, LocalOnlySendsNothingToTheLine) {
  sim.console().press("hi\r");
  EXPECT_EQ(inputLine(b).text, "hi");
  EXPECT_EQ(callerText(), "");
}

TEST_F(TerminalTest, F1AtASingleKeyPromptLeavesTheChatToTheMenu) {
  connectCaller();
  sim.console().pressExtended(keys::F1);
  // The chat is not run inside the prompt: the key comes back empty and chatPending tells the menu
  // to start it.
  const std::string key = inputKey(b);
  EXPECT_TRUE(b.in.chatPending);
  EXPECT_FALSE(b.in.inChat);
  EXPECT_EQ(key, "");
  // The next prompt is no single-key one.
  sim.line().callerTypes("ab\r");
  EXPECT_EQ(inputLine(b).text, "ab");
}

// F1 at a one-key prompt that is no menu's waits for the next menu key: that key is dropped, the chat
// runs in its place, and the key after it is the menu's.
TEST_F(TerminalTest, MenuKeyRunsTheChatAnEarlierOneKeyPromptLeftPending) {
  connectCaller();
  sim.console().pressExtended(keys::F1);
  EXPECT_EQ(inputKey(b), "");
  sim.line().callerTypes("x");
  // Scheduled before the call because menuKey does not return until the chat is over, and F2 is
  // what ends it.
  localKeyIn(1, keys::F2);
  // nullopt says that a chat took the place of the key, so the x must not be taken as a command.
  EXPECT_EQ(menuKey(b), std::nullopt);
  EXPECT_NE(callerText().find("System Operator OnLine:"), std::string::npos) << callerText();
  EXPECT_FALSE(b.in.chatPending);
  sim.line().callerTypes("y");
  EXPECT_EQ(menuKey(b), 'Y');
  sim.line().callerTypes("\r");
  // Enter is a real answer, '\0', and so differs from the nullopt of a chat.
  EXPECT_EQ(menuKey(b), '\0');
}

TEST_F(TerminalTest, F4ToF8DoNothingButEndThePrompt) {
  connectCaller();
  // Counting through the keys relies on F4 to F8 having consecutive codes.
  for (int key = keys::F4; key <= keys::F8; ++key) {
    sim.console().pressExtended(key);
    EXPECT_EQ(inputKey(b), "") << key;
    EXPECT_FALSE(b.in.chatPending) << key;
  }
  EXPECT_EQ(callerText(), "");
}

TEST_F(TerminalTest, FunctionKeyInALineReturnsWhatWasTypedUnfinished) {
  connectCaller();
  sim.line().callerTypes("ab");
  // F5 comes a second after the two letters, so they are already in the line when it ends.
  localKeyIn(1, keys::F5);
  const TypedLine line = inputLine(b, {.maxLength = 5});
  EXPECT_EQ(line.text, "ab");
  // finished is what tells this line from one ended with Enter, as the text alone would look the
  // same.
  EXPECT_FALSE(line.finished);
}

TEST_F(TerminalTest, CursorKeysDoNotEraseAnEditableDefault) {
  connectCaller();
  // Up comes before Enter and must not count as the first letter that replaces a default.
  sim.console().pressExtended(keys::Up);
  localTypesIn(1, "\r");
  EXPECT_EQ(inputLine(b, {.pretyped = "old"}).text, "old");
}

TEST_F(TerminalTest, SysopKeysLeaveTheirWay) {
  connectCaller();
  sim.console().pressExtended(keys::F3);
  EXPECT_THROW(inputLine(b), SysopMenuJump);
  sim.console().pressExtended(keys::F9);
  EXPECT_THROW(inputLine(b), HangUp);
  sim.console().pressExtended(keys::F10);
  EXPECT_THROW(inputLine(b), RestartBoard);
  // F10 has closed the line by the time RestartBoard arrives.
  EXPECT_FALSE(sim.line().isOpen());
}

TEST_F(TerminalTest, EnterWipesTheBlockCursorLocallyAndSendsCrLf) {
  connectCaller();
  sim.line().callerTypes("hi\r");
  inputLine(b);
  // A blank and a backspace overwrite the block cursor before the line ends; the caller has no
  // such block and gets a bare CR LF.
  EXPECT_TRUE(localText().ends_with("i" + b.out.cursorBlock + " \b\r\n")) << localText();
  EXPECT_EQ(callerText(), "hi\r\n");
}

TEST_F(TerminalTest, F9WipesTheBlockCursorOnTheLocalScreenOnly) {
  connectCaller();
  sim.console().pressExtended(keys::F9);
  EXPECT_THROW(inputLine(b), HangUp);
  EXPECT_TRUE(localText().ends_with(" \b\r\n"));
  EXPECT_EQ(callerText(), "");
}

TEST_F(TerminalTest, CallerCannotSendSysopKeys) {
  connectCaller();
  // From the line a NUL is ignored and the byte after it is an ordinary key: no F10, no Alt-F10.
  sim.line().callerTypes(std::string("\0\x44\0\x71\0\x43ok\r", 9));
  EXPECT_EQ(inputLine(b).text, "DqCok");
}

TEST_F(TerminalTest, AltF10EndsTheBoardInPlainWhite) {
  sim.console().pressExtended(keys::AltF10);
  EXPECT_THROW(inputLine(b), ExitBoard);
  // The last thing sent to the local screen resets the attributes to white on black.
  EXPECT_TRUE(localText().ends_with("\x1b[0;37;40m"));
}

TEST_F(TerminalTest, ChatRunsUntilF2AndCreditsItsTime) {
  connectCaller();
  b.time.timeLimitMinutes = 60;
  sim.console().pressExtended(keys::F1);
  callerTypesIn(1, "hello sysop\r");
  // F2 ends the chat at 90 seconds, and as a function key it ends the line too, so inputLine
  // returns without an Enter.
  localKeyIn(90, keys::F2);
  inputLine(b);
  EXPECT_TRUE(callerText().starts_with(" \r\n\r\nSystem Operator OnLine: \r\n\r\nhello sysop\r\n")) << callerText();
  EXPECT_NE(callerText().find(" \r\n\r\nSystem Operator OFFLINE."), std::string::npos);
  EXPECT_FALSE(b.in.inChat);
  EXPECT_FALSE(b.in.chatDone);
  // The limit grows by whole minutes: 90 seconds credit one minute, 60 to 61, while haltedSeconds
  // keeps the seconds.
  EXPECT_EQ(b.time.timeLimitMinutes, 61);
  EXPECT_GE(b.time.haltedSeconds, 90);
  EXPECT_LE(b.time.haltedSeconds, 91);
}

TEST_F(TerminalTest, F2OutsideAChatCreditsNothing) {
  connectCaller();
  b.time.timeLimitMinutes = 60;
  // Ten minutes pass first, so a credit reckoned without a chat start would show in the limit.
  sim.clock().advanceBy(600);
  sim.console().pressExtended(keys::F2);
  inputLine(b);
  EXPECT_EQ(b.time.timeLimitMinutes, 60);
  EXPECT_EQ(b.time.haltedSeconds, 0);
}

}  // namespace
}  // namespace orva
