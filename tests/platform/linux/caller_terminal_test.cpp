/*
 * Checks how a caller's character set is settled and put into words. The sysop's text is parsed
 * into a setting, the type names the caller sends are gathered in a list, and settleCharset weighs
 * both against the probe's verdict, leaving the charset together with the basis it was chosen on.
 * The description is built from types, window size and that basis, so all of them have to be in
 * place before it is read.
 */
#include "platform/linux/caller_terminal.h"

#include <gtest/gtest.h>

#include "platform/dos_error.h"

namespace orva {
namespace {

TEST(CallerTerminal, CharsetSettingTable) {
  struct Case {
    const char* text;
    CharsetSetting setting;
  };
  for (const Case& c : {Case{"", CharsetSetting::automatic}, Case{"auto", CharsetSetting::automatic},
                        Case{"AUTO", CharsetSetting::automatic}, Case{"cp437", CharsetSetting::cp437},
                        Case{"CP437", CharsetSetting::cp437}, Case{"utf8", CharsetSetting::utf8},
                        Case{"UTF-8", CharsetSetting::utf8}}) {
    EXPECT_EQ(parseCharsetSetting(c.text), c.setting) << c.text;
  }
  // The whole text has to match: "utf" is no short form of utf8, and "auto " fails on its trailing
  // space.
  for (const char* bad : {"latin1", "utf", "cp850", "auto "}) {
    try {
      parseCharsetSetting(bad);
      // Reached only when nothing was thrown; without it a wrongly accepted value would pass
      // unnoticed.
      ADD_FAILURE() << bad;
    } catch (const LineSetupError& e) {
      EXPECT_EQ(std::string(e.what()), "ORVANET_CHARSET is \"" + std::string(bad) + "\": it is auto, cp437 or utf8");
    }
  }
}

TEST(CallerTerminal, TheCharsetIsTheSysopsThenTheTypesThenTheProbes) {
  using B = CallerTerminal::Basis;
  struct Case {
    std::vector<std::string> types;
    CharsetSetting setting;
    std::optional<Charset> probed;
    Charset charset;
    B basis;
  };
  const auto automatic = CharsetSetting::automatic;
  // MUDLET followed by ANSI settles on CP437 by type although the probe said UTF-8. CP437 is also
  // the fallback when nothing tells, and noAnswer keeps that apart from a CP437 the probe found.
  for (const Case& c : {
           Case{{"xterm-256color"}, automatic, Charset::utf8, Charset::utf8, B::probe},
           Case{{"PUTTY"}, automatic, Charset::cp437, Charset::cp437, B::probe},
           Case{{"screen"}, automatic, std::nullopt, Charset::cp437, B::noAnswer},
           Case{{}, automatic, Charset::utf8, Charset::utf8, B::probe},
           Case{{}, automatic, std::nullopt, Charset::cp437, B::noAnswer},
           Case{{"syncterm"}, automatic, Charset::utf8, Charset::cp437, B::terminalType},
           Case{{"MUDLET", "ANSI"}, automatic, Charset::utf8, Charset::cp437, B::terminalType},
           Case{{"ANSI-BBS"}, automatic, std::nullopt, Charset::cp437, B::terminalType},
           Case{{"ansi-bbs"}, CharsetSetting::utf8, std::nullopt, Charset::utf8, B::setting},
           Case{{"xterm"}, CharsetSetting::cp437, Charset::utf8, Charset::cp437, B::setting},
       }) {
    CallerTerminal t;
    t.types = c.types;
    t.settleCharset(c.setting, c.probed);
    EXPECT_EQ(t.charset, c.charset) << (c.types.empty() ? "" : c.types.back());
    EXPECT_EQ(t.basis, c.basis) << (c.types.empty() ? "" : c.types.back());
  }
  // This name starts like the ANSI types that do count, so matching on the beginning alone would
  // be wrong.
  EXPECT_FALSE(speaksCp437("ansi-256color"));
  EXPECT_FALSE(speaksCp437("xterm"));
  EXPECT_FALSE(speaksCp437(""));
}

// The names come from the caller: nothing of them may move the sysop's cursor or fill the screen.
TEST(CallerTerminal, NamesAreCleanedAndTheDescriptionSaysAll) {
  CallerTerminal t;
  t.addType("\x1b[2Jxterm\r\n");
  t.addType(std::string(100, 'v'));
  t.addType(" \x7f\xff");
  // Three calls leave two types: control bytes are dropped, 100 letters are cut to 40, and a name
  // with nothing printable but a space is not added.
  ASSERT_EQ(t.types, (std::vector<std::string>{"[2Jxterm", std::string(40, 'v')}));
  t.columns = 132;
  t.rows = 50;
  t.settleCharset(CharsetSetting::automatic, Charset::utf8);
  EXPECT_EQ(t.description(), "Terminal: [2Jxterm, 132 x 50, UTF-8 (detected)");

  CallerTerminal quiet;
  quiet.settleCharset(CharsetSetting::automatic, std::nullopt);
  EXPECT_EQ(quiet.description(), "Terminal: no type given, CP437 (not detected)");
  quiet.addType("ansi-bbs");
  quiet.columns = 80;
  // Settling again replaces the earlier result, so one object goes from no answer to its type and
  // then to the setting.
  quiet.settleCharset(CharsetSetting::automatic, std::nullopt);
  EXPECT_EQ(quiet.description(), "Terminal: ansi-bbs, 80 x 0, CP437 (by its type)");
  quiet.settleCharset(CharsetSetting::utf8, std::nullopt);
  EXPECT_EQ(quiet.description(), "Terminal: ansi-bbs, 80 x 0, UTF-8 (ORVANET_CHARSET)");
}

}  // namespace
}  // namespace orva
