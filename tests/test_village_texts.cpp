// The village's texts: the shipped files load with every talk the village plays and fit the
// screen in the game's fonts; the game's reader and assetgen's conversion refuse every faulty
// line whole, naming its file and line, instead of cutting it.
#include "assetgen.h"
#include "file_fixture.h"
#include "fixtures.h"
#include "village/village_texts.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Where the village draws its lines: the prologue from x = 25 in the 20-pixel font on the
// 640-pixel screen, keeping the same margin on the right; talk pages from x = 45 in the
// 14-pixel font inside the 600-pixel speech box at x = 20, with the same inset on the right.
constexpr int SCREEN_WIDTH = 640, PROLOGUE_X = 25;
constexpr int BOX_X = 20, BOX_WIDTH = 600, PAGE_X = 45;
constexpr int PROLOGUE_RIGHT = SCREEN_WIDTH - PROLOGUE_X;
constexpr int PAGE_RIGHT = BOX_X + BOX_WIDTH - (PAGE_X - BOX_X);
// The loading screen's fonts of those sizes, as the village uses them.
constexpr int FONT_EDGE = 1;
struct FontShape {
    int size, thickness;
};
constexpr FontShape PrologueFont = {20, 3}, PageFont = {14, 2};

// The sets the village plays: 0..3 in turn for everyone, 5 and 6 for the former woodcutter.
constexpr int TURN_SETS = 4, WOODCUTTER = 1, AXE_SET = 5, FELLED_SET = 6;

const char* Page(int person, int set, int page) {
    return TalkTable[person][set][page];
}

bool TablesAreEmpty() {
    static const char Zero[sizeof TalkTable] = {};
    return memcmp(PrologueLines, Zero, sizeof PrologueLines) == 0 &&
           memcmp(TalkTable, Zero, sizeof TalkTable) == 0;
}

// 1 when the bytes are CP932 throughout.
bool IsCp932(const char* text) {
    iconv_t check = iconv_open("UTF-8", "CP932");
    if (check == (iconv_t)-1) return false;
    char out[4 * TEXT_SLOT_BYTES];
    char* in = const_cast<char*>(text);
    size_t inLeft = strlen(text), outLeft = sizeof out;
    char* next = out;
    bool clean = iconv(check, &in, &inLeft, &next, &outLeft) != (size_t)-1 && inLeft == 0;
    iconv_close(check);
    return clean;
}

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; i++) text += piece;
    return text;
}

// Test sources are CP932; the authored sources assetgen reads are UTF-8.
std::string Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// Each test leaves the text tables as it found them, though no record reset touches them.
class VillageTextsKept {
  protected:
    VillageTextsKept()
        : keptPrologue((const char*)PrologueLines,
                       (const char*)PrologueLines + sizeof PrologueLines),
          keptTalk((const char*)TalkTable, (const char*)TalkTable + sizeof TalkTable) {}
    ~VillageTextsKept() {
        memcpy(PrologueLines, keptPrologue.data(), sizeof PrologueLines);
        memcpy(TalkTable, keptTalk.data(), sizeof TalkTable);
    }

  private:
    std::vector<char> keptPrologue, keptTalk;
};

class ShippedVillageTexts : public OffscreenPlatform, protected VillageTextsKept {};

TEST_F(ShippedVillageTexts, LoadWithEveryTalkTheVillagePlaysAndNothingUnreachable) {
    ASSERT_EQ(LoadVillageTexts(), 0);
    // Line 0 rises over a dark screen; the last line is used, so all 52 are.
    EXPECT_STREQ(PrologueLines[0], "");
    EXPECT_STRNE(PrologueLines[PROLOGUE_LINES - 1], "");
    for (int person = 1; person < VILLAGE_PERSONS; person++) {
        for (int set = 0; set < TALK_SETS; set++) {
            bool played =
                set < TURN_SETS || (person == WOODCUTTER && (set == AXE_SET || set == FELLED_SET));
            EXPECT_EQ(Page(person, set, 0)[0] != '\0', played) << person << " set " << set;
            // An empty page ends a talk: a page after one would never be shown.
            bool ended = false;
            for (int page = 0; page < TALK_PAGES; page++) {
                bool empty = Page(person, set, page)[0] == '\0';
                EXPECT_FALSE(ended && !empty) << person << " set " << set << " page " << page;
                ended |= empty;
            }
        }
    }
}

TEST_F(ShippedVillageTexts, EveryLineIsCp932AndFitsOnScreenInTheGamesFonts) {
    ASSERT_EQ(LoadVillageTexts(), 0);
    int prologueFont =
        CreateFont("MS UI Gothic", PrologueFont.size, PrologueFont.thickness, FONT_EDGE);
    int pageFont = CreateFont("MS UI Gothic", PageFont.size, PageFont.thickness, FONT_EDGE);
    ASSERT_NE(prologueFont, 0);
    ASSERT_NE(pageFont, 0);
    int measured = 0;
    for (int line = 0; line < PROLOGUE_LINES; line++) {
        const char* text = PrologueLines[line];
        EXPECT_TRUE(IsCp932(text)) << "prologue line " << line;
        EXPECT_LE(PROLOGUE_X + TextWidth(text, prologueFont), PROLOGUE_RIGHT)
            << "prologue line " << line;
        measured += text[0] != '\0';
    }
    for (int person = 0; person < VILLAGE_PERSONS; person++) {
        for (int set = 0; set < TALK_SETS; set++) {
            for (int page = 0; page < TALK_PAGES; page++) {
                const char* text = Page(person, set, page);
                EXPECT_TRUE(IsCp932(text)) << person << " set " << set << " page " << page;
                EXPECT_LE(PAGE_X + TextWidth(text, pageFont), PAGE_RIGHT)
                    << person << " set " << set << " page " << page;
                measured += text[0] != '\0';
            }
        }
    }
    EXPECT_GT(measured, PROLOGUE_LINES); // the widths above were taken of real text
    // The widest line the limits allow fits as well, so the byte limits guard the screen.
    EXPECT_LE(PROLOGUE_X + TextWidth(Repeat("あ", PROLOGUE_LINE_BYTES / 2).c_str(), prologueFont),
              PROLOGUE_RIGHT);
    EXPECT_LE(PAGE_X + TextWidth(Repeat("あ", TALK_PAGE_BYTES / 2).c_str(), pageFont), PAGE_RIGHT);
}

// The reader on hand-made files in a dat/ of the test's own.
class VillageTextReader : public InTempFolder, protected VillageTextsKept {
  protected:
    void SetUp() override {
        InTempFolder::SetUp();
        unlink("dat"); // the build's data stays untouched
        ASSERT_EQ(mkdir("dat", 0755), 0);
    }
    static void Write(const std::string& prologue, const std::string& talk) {
        WriteFixtureFile("dat/village/prologue.txt", prologue);
        WriteFixtureFile("dat/village/talk.txt", talk);
    }
};

const std::string GoodPrologue = "\nひとつめ\n";
const std::string GoodTalk = "@person 2 set 0\nこんにちは\n";

TEST_F(VillageTextReader, KeepsLinesInPlaceUpToEveryLimit) {
    std::string longest = Repeat("あ", PROLOGUE_LINE_BYTES / 2);
    // Lines 0 and 1 end in CR LF, lines 2..50 are pauses, the last line has no line end.
    std::string prologue = "# a comment longer than a slot " + Repeat("#", 300) + "\n\r\n" +
                           longest + "\r\n" + Repeat("\n", PROLOGUE_LINES - 3) + "最後の行";
    std::string fullPage = Repeat("い", TALK_PAGE_BYTES / 2);
    std::string talk = "# people\n\n@person 7 set 8\n";
    for (int page = 0; page < TALK_PAGES; page++) talk += fullPage + "\n";
    talk += "@person 0 set 0\r\n\r\n壱\r\n\n弐"; // blank lines inside a talk are skipped
    Write(prologue, talk);
    ASSERT_EQ(LoadVillageTexts(), 0);
    EXPECT_STREQ(PrologueLines[0], "");
    EXPECT_EQ(PrologueLines[1], longest);
    for (int line = 2; line < PROLOGUE_LINES - 1; line++) EXPECT_STREQ(PrologueLines[line], "");
    EXPECT_STREQ(PrologueLines[PROLOGUE_LINES - 1], "最後の行");
    for (int page = 0; page < TALK_PAGES; page++) EXPECT_EQ(Page(7, 8, page), fullPage) << page;
    EXPECT_STREQ(Page(0, 0, 0), "壱");
    EXPECT_STREQ(Page(0, 0, 1), "弐");
    EXPECT_STREQ(Page(0, 0, 2), "");
}

struct ReaderFault {
    const char* what;
    std::string prologue, talk;
    const char* message; // the file and line named on stderr
};

TEST_F(VillageTextReader, RefusesAFaultyFileWholeAndNamesTheLine) {
    const std::string overPrologue = Repeat("あ", PROLOGUE_LINE_BYTES / 2) + "a";
    const std::string overPage = Repeat("い", TALK_PAGE_BYTES / 2) + "a";
    const std::string eightPages = Repeat("ページ\n", TALK_PAGES);
    const ReaderFault faults[] = {
        {"prologue line over its limit", "\n" + overPrologue + "\n", GoodTalk,
         "prologue.txt line 2:"},
        {"line past the slot", GoodPrologue, "@person 1 set 0\n" + Repeat("x", 1000) + "\n",
         "talk.txt line 2:"},
        {"page over its limit", GoodPrologue, "# c\n@person 1 set 0\n" + overPage + "\n",
         "talk.txt line 3:"},
        {"a 53rd prologue line", Repeat("\n", PROLOGUE_LINES) + "余り\n", GoodTalk,
         "prologue.txt line 53:"},
        {"person out of range", GoodPrologue, "@person 8 set 0\nx\n", "talk.txt line 1:"},
        {"set out of range", GoodPrologue, "@person 1 set 9\nx\n", "talk.txt line 1:"},
        {"a ninth page", GoodPrologue, "@person 1 set 0\n" + eightPages + "九\n",
         "talk.txt line 10:"},
        {"header without a set", GoodPrologue, "@person 1\nx\n", "talk.txt line 1:"},
        {"header with words after it", GoodPrologue, "@person 1 set 0 page 2\nx\n",
         "talk.txt line 1:"},
        {"header with a negative person", GoodPrologue, "@person -1 set 0\nx\n",
         "talk.txt line 1:"},
        {"header with a huge number", GoodPrologue, "@person 1 set 99999999999\nx\n",
         "talk.txt line 1:"},
        {"misspelt header", GoodPrologue, "@persons 1 set 0\nx\n", "talk.txt line 1:"},
        {"page before any header", GoodPrologue, "\nはじめに\n@person 1 set 0\n",
         "talk.txt line 2:"},
        {"talk given twice", GoodPrologue, GoodTalk + "@person 2 set 0\nまた\n",
         "talk.txt line 3:"},
        {"zero byte inside a line", std::string("\nab\0cd\n", 7), GoodTalk, "prologue.txt line 2:"},
    };
    for (const ReaderFault& fault : faults) {
        Write(GoodPrologue, GoodTalk);
        ASSERT_EQ(LoadVillageTexts(), 0) << fault.what;
        Write(fault.prologue, fault.talk);
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadVillageTexts(), -1) << fault.what;
        std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(std::string("dat/village/") + fault.message), std::string::npos)
            << fault.what << ": " << message;
        EXPECT_TRUE(TablesAreEmpty()) << fault.what;
    }
}

TEST_F(VillageTextReader, AMissingFileLeavesBothTablesEmpty) {
    for (const char* missing : {"dat/village/prologue.txt", "dat/village/talk.txt"}) {
        Write(GoodPrologue, GoodTalk);
        ASSERT_EQ(LoadVillageTexts(), 0);
        ASSERT_EQ(unlink(missing), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(LoadVillageTexts(), -1) << missing;
        EXPECT_NE(testing::internal::GetCapturedStderr().find(missing), std::string::npos);
        EXPECT_TRUE(TablesAreEmpty()) << missing;
    }
}

// assetgen's conversion, on authored UTF-8 sources in a content/ of the test's own.
class VillageTextConversion : public InTempFolder, protected VillageTextsKept {
  protected:
    void SetUp() override {
        InTempFolder::SetUp();
        unlink("dat");
        ASSERT_EQ(mkdir("content", 0755), 0);
    }
    static void Author(const std::string& prologue, const std::string& talk) {
        WriteFixtureFile("content/village/prologue.txt", prologue);
        WriteFixtureFile("content/village/talk.txt", talk);
    }
    static int Convert(const char* out) {
        AssetgenOptions options = {out, "content"};
        return GenerateVillageTexts(&options);
    }
};

TEST_F(VillageTextConversion, WritesCp932TheGameReadsBackTheSameEveryTime) {
    Author(Utf8(u8"# 前書き\n\n谷の物語\n\n終わり\n"),
           Utf8(u8"# 村の人\n@person 6 set 2\nよろず屋は斧を売る。\n\n"
                u8"@person 1 set 5\n古木を切ろう！\nせーのっ……！\n"));
    ASSERT_EQ(Convert("dat"), 0);
    ASSERT_EQ(LoadVillageTexts(), 0);
    EXPECT_STREQ(PrologueLines[1], "谷の物語");
    EXPECT_STREQ(PrologueLines[2], "");
    EXPECT_STREQ(PrologueLines[3], "終わり");
    EXPECT_STREQ(Page(6, 2, 0), "よろず屋は斧を売る。");
    EXPECT_STREQ(Page(1, 5, 0), "古木を切ろう！");
    EXPECT_STREQ(Page(1, 5, 1), "せーのっ……！");
    // The same sources give the same bytes.
    ASSERT_EQ(Convert("again"), 0);
    for (const char* name : {"/village/prologue.txt", "/village/talk.txt"})
        EXPECT_EQ(ReadFixtureFile(std::string("dat") + name),
                  ReadFixtureFile(std::string("again") + name))
            << name;
}

struct SourceFault {
    const char* what;
    std::string prologue, talk;
    const char* message; // file:line on stderr
};

TEST_F(VillageTextConversion, AFaultyLineFailsTheBuildAndWritesNothing) {
    const std::string prologue = Utf8(u8"\n谷\n"), talk = Utf8(u8"@person 1 set 0\nよう！\n");
    const std::string wide = Utf8(u8"あ");
    const SourceFault faults[] = {
        {"a character CP932 lacks", Utf8(u8"\n竜🐉\n"), talk, "prologue.txt:2: character 2,"},
        {"prologue line over its limit", "\n" + Repeat(wide, PROLOGUE_LINE_BYTES / 2 + 1) + "\n",
         talk, "prologue.txt:2:"},
        {"half-width overflow", "\n" + Repeat("a", PROLOGUE_LINE_BYTES + 1) + "\n", talk,
         "prologue.txt:2:"},
        {"a 53rd prologue line", Repeat("\n", PROLOGUE_LINES + 1), talk, "prologue.txt:53:"},
        {"line 0 not empty", Utf8(u8"# c\n早すぎる\n"), talk, "prologue.txt:2:"},
        {"a control character", prologue, "@person 1 set 0\nta\tb\n", "talk.txt:2:"},
        {"page over its limit", prologue,
         "@person 1 set 0\n" + Repeat(wide, TALK_PAGE_BYTES / 2 + 1) + "\n", "talk.txt:2:"},
        {"person out of range", prologue, "@person 8 set 0\nx\n", "talk.txt:1:"},
        {"set out of range", prologue, "\n@person 1 set 9\nx\n", "talk.txt:2:"},
        {"a ninth page", prologue, "@person 1 set 0\n" + Repeat("p\n", TALK_PAGES + 1),
         "talk.txt:10:"},
        {"malformed header", prologue, "@person 1 set\nx\n", "talk.txt:1:"},
        {"two spaces in a header", prologue, "@person  1 set 0\nx\n", "talk.txt:1:"},
        {"page before any header", prologue, "x\n@person 1 set 0\n", "talk.txt:1:"},
        {"talk given twice", prologue, talk + "@person 1 set 0\ny\n", "talk.txt:3:"},
    };
    for (const SourceFault& fault : faults) {
        Author(fault.prologue, fault.talk);
        testing::internal::CaptureStderr();
        EXPECT_NE(Convert(fault.what), 0) << fault.what;
        std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(std::string("content/village/") + fault.message), std::string::npos)
            << fault.what << ": " << message;
        // The faulty file is not written at all, never written cut.
        std::string faulty = std::string(fault.what) + "/village/" +
                             (strstr(fault.message, "prologue") ? "prologue.txt" : "talk.txt");
        EXPECT_FALSE(FileExists(faulty)) << fault.what;
    }
    // A missing source is a fault too.
    Author(prologue, talk);
    ASSERT_EQ(unlink("content/village/talk.txt"), 0);
    testing::internal::CaptureStderr();
    EXPECT_NE(Convert("missing"), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("content/village/talk.txt"),
              std::string::npos);
}

} // namespace
