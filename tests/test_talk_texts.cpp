// The talk texts: the authored talks as the game reads them, what the reader refuses, what the
// build refuses in the authored files, and stage 6's voices, which are made from their lines.
#include "draw/talk_texts.h"
#include "file_fixture.h"
#include "fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Portrait-set digits run from '0' to '0' + PORTRAIT_SETS - 1, so '0'..'5' in a stage talk and the
// second digit of a boss line; the opening allows only '0'..'4'.
constexpr int PORTRAIT_SETS = 6;
// Widths are counted in bytes after the leading digits, so 38 two-byte characters make exactly 76
// and pass, while a 39th fails.
constexpr int TEXT_BOX_BYTES = 76; // 38 full-width characters in the 14-pixel font from x = 62
// These are compared with a line's first character, the speaker digit of boss and opening lines,
// not used as numbers.
constexpr int BOSS = '0', HEROINE = '1';

// Lines of the talk that starts at slot first: up to the first empty slot.
int TalkLines(const char (*slots)[TALK_SLOT_BYTES], int first) {
    // The loop has no count, so an empty slot must follow within the table; the authored-talk test
    // checks that each stage's last slot is empty.
    int lines = 0;
    while (slots[first + lines][0] != '\0') lines++;
    return lines;
}

// Every byte is compared, the bytes after each terminator included, so any byte FillTables left
// behind makes the table count as not empty.
bool AllZero(const void* table, size_t bytes) {
    const char* from = (const char*)table;
    return std::all_of(from, from + bytes, [](char c) { return c == 0; });
}

// All five tables are checked, so a refused stage or boss file must also clear the opening,
// epilogue and credit tables, and the reverse.
bool TablesAreEmpty() {
    return AllZero(StageTalk, sizeof StageTalk) && AllZero(BossTalk, sizeof BossTalk) &&
           AllZero(OpeningTalk, sizeof OpeningTalk) &&
           AllZero(EpilogueLines, sizeof EpilogueLines) && AllZero(CreditLines, sizeof CreditLines);
}

// Every byte becomes 'x' with no terminator in any slot, so a table the reader fails to clear
// stays visibly non-empty for TablesAreEmpty.
void FillTables() {
    memset(StageTalk, 'x', sizeof StageTalk);
    memset(BossTalk, 'x', sizeof BossTalk);
    memset(OpeningTalk, 'x', sizeof OpeningTalk);
    memset(EpilogueLines, 'x', sizeof EpilogueLines);
    memset(CreditLines, 'x', sizeof CreditLines);
}

// Over filled tables, a load that must fail naming the file and line, and leave them all empty.
void ExpectRefused(const char* where) {
    // Filling first shows that the reader clears the tables on refusal, not merely that it leaves
    // them untouched.
    FillTables();
    // Capture starts before the load so the reader's error message can be searched;
    // GetCapturedStderr ends the capture.
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadTalkTexts(), -1);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(std::string("dat/talk/") + where + ":"), std::string::npos) << message;
    EXPECT_TRUE(TablesAreEmpty());
}

// Unlike TalkLines this stops at count, so a table filled to its last slot gives count instead of
// reading past it.
int SequenceLines(const char (*slots)[SEQUENCE_SLOT_BYTES], int count) {
    int lines = 0;
    while (lines < count && slots[lines][0] != '\0') lines++;
    return lines;
}

// Characters of CP932 text: a lead byte and its trail byte are one.
int Cp932Characters(const char* text) {
    // Lead bytes 0x81..0x9F and 0xE0..0xFC take the next byte with them; a lead byte just before
    // the terminator counts alone, so the loop never steps over the zero. One ASCII letter
    // followed by one two-byte character gives 2.
    int characters = 0;
    for (const uint8_t* p = (const uint8_t*)text; *p; p++, characters++)
        if (((*p >= 0x81 && *p <= 0x9F) || (*p >= 0xE0 && *p <= 0xFC)) && p[1]) p++;
    return characters;
}

} // namespace

// ---- The authored talks ----------------------------------------------------------------------

TEST_F(InTempFolder, AuthoredTalksLoadWithValidDigitsAndFitTheTextBox) {
    // Stages past LAST_STAGE up to STAGE_COUNT need no talk, but their slots must still hold valid
    // lines and an empty last slot.
    ASSERT_EQ(LoadTalkTexts(), 0);
    for (int stage = 0; stage < STAGE_COUNT; stage++) {
        SCOPED_TRACE(stage);
        // Only the played stages must have both a stage talk and a boss talk.
        if (stage <= LAST_STAGE) {
            EXPECT_GT(TalkLines(StageTalk[stage], 0), 0) << "no stage talk";
            EXPECT_GT(TalkLines(BossTalk[stage], 0), 0) << "no talk before the boss";
        }
        // The talk scenes read on to an empty slot: there must be one within the stage.
        EXPECT_EQ(StageTalk[stage][STAGE_TALK_SLOTS - 1][0], '\0');
        // The same holds for boss talks: their last slot stays empty, so a scene reading on always
        // stops inside the stage.
        EXPECT_EQ(BossTalk[stage][BOSS_TALK_SLOTS - 1][0], '\0');
        for (int slot = 0; slot < STAGE_TALK_SLOTS; slot++) {
            const char* line = StageTalk[stage][slot];
            if (!line[0]) continue;
            // A stage-talk line is one portrait digit followed by text; only the text after it
            // counts against the box.
            EXPECT_TRUE(line[0] >= '0' && line[0] < '0' + PORTRAIT_SETS) << "slot " << slot;
            EXPECT_LE((int)strlen(line + 1), TEXT_BOX_BYTES) << "slot " << slot;
        }
        for (int slot = 0; slot < BOSS_TALK_SLOTS; slot++) {
            const char* line = BossTalk[stage][slot];
            if (!line[0]) continue;
            // A boss-talk line is a speaker digit, then a portrait digit, then text.
            EXPECT_TRUE(line[0] == BOSS || line[0] == HEROINE) << "slot " << slot;
            EXPECT_TRUE(line[1] >= '0' && line[1] < '0' + PORTRAIT_SETS) << "slot " << slot;
            // The boss always uses portrait '0'; only heroine lines choose among the portrait
            // sets.
            if (line[0] == BOSS) {
                EXPECT_EQ(line[1], '0') << "slot " << slot;
            }
            // The text width is counted after both digits.
            EXPECT_LE((int)strlen(line + 2), TEXT_BOX_BYTES) << "slot " << slot;
        }
    }
}

// Stage 6's post-fight lines run on timers by slot, and its voices are numbered by slot.
TEST_F(InTempFolder, LastStageBossTalkKeepsItsFixedSlots) {
    ASSERT_EQ(LoadTalkTexts(), 0);
    // This is the stage-6 boss talk, whose slot positions the timers and voice numbers depend on.
    const char(*talk)[TALK_SLOT_BYTES] = BossTalk[LAST_STAGE];
    // Slots 0..8 are the talk before the fight, and slot 9 is the empty one that ends it.
    EXPECT_EQ(TalkLines(talk, 0), 9);
    EXPECT_EQ(talk[0][0], BOSS) << "she opens the talk";
    // Slots 10..14 hold five lines and slot 15 is empty; only 10..13 have clips, in the hakyo
    // folder, numbered slot - 10.
    EXPECT_EQ(TalkLines(talk, 10), 5);
    // Slots 16..18 are the closing lines, voiced as clear/0..2, and slot 19 must end them.
    EXPECT_EQ(TalkLines(talk, 16), 3);
    EXPECT_EQ(talk[19][0], '\0');
    // The lines after the fight are all spoken by the boss, and the closing lines all by the
    // heroine; the voice pitch test relies on these speakers.
    for (int slot = 10; slot <= 14; slot++) EXPECT_EQ(talk[slot][0], BOSS) << slot;
    for (int slot = 16; slot <= 18; slot++) EXPECT_EQ(talk[slot][0], HEROINE) << slot;
}

// Stage 4's talk before the fight runs by the clock (a line every 190 frames up to line 5, then
// every 150 on the same counter) while, from line 6 on, the god's target height rises 0.4 a
// frame from -180 until it passes 100: the talk must not end with the god still above.
TEST_F(InTempFolder, Stage4TalkLastsUntilTheGodHasGlidedIn) {
    ASSERT_EQ(LoadTalkTexts(), 0);
    int lines = TalkLines(BossTalk[4], 0);
    EXPECT_GE(lines, 8);
    double targetY = -180;
    int line = 0;
    for (int counter = 0; line < lines; counter++) {
        // The rise is checked before the line advances, matching a frame that moves the target and
        // then steps the talk.
        if (line >= 6 && targetY <= 100) targetY += 0.4;
        if ((line <= 5 && counter % 190 == 189) || (line >= 6 && counter % 150 == 149)) line++;
    }
    EXPECT_GT(targetY, 100) << lines << " lines";
}

// The endings are timed by their line counts (the long one flashes on its line 27), and the
// opening's digits pick speakers and faces.
TEST_F(InTempFolder, AuthoredSequenceTextsHaveTheirLinesAndFit) {
    ASSERT_EQ(LoadTalkTexts(), 0);
    // Each sequence read stops at its table's slot count, so a full table shows as the count, not
    // as an overrun.
    EXPECT_EQ(SequenceLines(OpeningTalk, OPENING_TALK_SLOTS), 65);
    EXPECT_EQ(SequenceLines(EpilogueLines[EPILOGUE_LONG], EPILOGUE_SLOTS), 29);
    EXPECT_EQ(SequenceLines(EpilogueLines[EPILOGUE_SHORT], EPILOGUE_SLOTS), 3);
    // Indexed by the speaker digit, which the ASSERT below keeps to 0 or 1 before it is used.
    int speakers[2] = {};
    for (int slot = 0; OpeningTalk[slot][0]; slot++) {
        const char* line = OpeningTalk[slot];
        // ASSERT rather than EXPECT, since any other digit would index outside speakers.
        ASSERT_TRUE(line[0] == '0' || line[0] == '1') << slot;
        // Opening portrait digits are limited to '0'..'4', one fewer than in stage talks.
        EXPECT_TRUE(line[1] >= '0' && line[1] <= '4') << slot;
        EXPECT_LE((int)strlen(line + 2), TEXT_BOX_BYTES) << slot;
        speakers[line[0] - '0']++;
    }
    EXPECT_GT(speakers[0], 0);
    EXPECT_GT(speakers[1], 0);
    // Every credit pair needs both a role and a name, and names are limited to 14 bytes.
    for (int pair = 0; pair < CREDIT_PAIRS; pair++) {
        EXPECT_NE(CreditLines[pair][0][0], '\0') << pair;
        EXPECT_NE(CreditLines[pair][1][0], '\0') << pair;
        EXPECT_LE((int)strlen(CreditLines[pair][1]), 14) << "a name wider than the screen";
    }
}

// ---- The reader ------------------------------------------------------------------------------

namespace {

// A folder of hand-written talk files in place of the build's.
class TalkFiles : public InTempFolder {
  protected:
    // unlink removes a plain file or link named dat but fails on a directory, so mkdir only
    // succeeds when no real dat directory is left there.
    void SetUp() override {
        InTempFolder::SetUp();
        unlink("dat");
        ASSERT_EQ(mkdir("dat", 0755), 0);
    }
    // Writes the two stage files and valid sequence files, so each case changes only what it means
    // to test.
    static void Write(const std::string& stageText, const std::string& bossText);
};

// The smallest files the reader accepts: a header, lines whose digits fit their rules, and '-'
// ending each talk.
const std::string GoodStageTalk = "@stage 0\n5ここ\n-\n";
const std::string GoodBossTalk = "@stage 0\n00お前\n14わわ\n-\n";
const std::string GoodOpening = "02ここは\n12夢\n-\n";
// The long epilogue's header comes after the short one's, showing that headers may come in either
// order.
const std::string GoodEpilogues = "@epilogue 1\nみじかい\n-\n@epilogue 0\nながい\n-\n";
// One pair is enough for the reader; the authored-file test asks for all CREDIT_PAIRS.
const std::string GoodCredits = "role\nname\n";

// Writes the three sequence files together, so a refused case can replace all of them after Write.
void WriteSequenceTexts(const std::string& opening, const std::string& epilogues,
                        const std::string& credits) {
    WriteFixtureFile("dat/talk/opening_talk.txt", opening);
    WriteFixtureFile("dat/talk/epilogue.txt", epilogues);
    WriteFixtureFile("dat/talk/credits.txt", credits);
}

void TalkFiles::Write(const std::string& stageText, const std::string& bossText) {
    WriteFixtureFile("dat/talk/stage_talk.txt", stageText);
    WriteFixtureFile("dat/talk/boss_talk.txt", bossText);
    WriteSequenceTexts(GoodOpening, GoodEpilogues, GoodCredits);
}

// A count of zero gives an empty string.
std::string Repeat(const std::string& line, int times) {
    std::string text;
    for (int i = 0; i < times; i++) text += line;
    return text;
}

// One file pair the reader must refuse, and the file and line its message must name.
struct RefusedFile {
    const char* what;
    std::string stageText, bossText;
    const char* where; // what the message must name
};

} // namespace

TEST_F(TalkFiles, ReaderFillsTheSlotsInOrder) {
    // One digit plus TALK_SLOT_BYTES - 2 letters fills the slot with its terminator, the longest
    // line that fits.
    std::string longest = "1" + std::string(TALK_SLOT_BYTES - 2, 'a'); // the slot's last byte is 0
    // Comments, blank lines, CRLF endings and stage 2 given before stage 0 are all accepted, and
    // the last line has no line end.
    Write("# a comment\r\n\r\n@stage 2\r\n" + longest + "\r\n3b\r\n-\r\n@stage 0\n5c",
          "@stage 6\n00a\n-\n\n11b\n-\n@stage 7\n-\n10c\n");
    ASSERT_EQ(LoadTalkTexts(), 0);
    // The CR is stripped, so the full-length line comes back byte for byte.
    EXPECT_EQ(std::string(StageTalk[2][0]), longest);
    EXPECT_STREQ(StageTalk[2][1], "3b");
    // '-' ends the talk, leaving the slot after its last line empty.
    EXPECT_EQ(StageTalk[2][2][0], '\0');
    EXPECT_STREQ(StageTalk[0][0], "5c"); // the last line needs no line end
    // A stage no file mentions stays empty.
    EXPECT_EQ(StageTalk[1][0][0], '\0');
    EXPECT_STREQ(BossTalk[6][0], "00a");
    // In the boss file '-' leaves an empty slot, the blank line after it takes no slot, and "11b"
    // lands in slot 2.
    EXPECT_EQ(BossTalk[6][1][0], '\0');
    EXPECT_STREQ(BossTalk[6][2], "11b");
    // A talk may open with '-', which leaves slot 0 empty and puts the next line in slot 1; stage
    // 7 is accepted here.
    EXPECT_EQ(BossTalk[7][0][0], '\0');
    EXPECT_STREQ(BossTalk[7][1], "10c");
}

// A refused file leaves both tables empty, whatever they held, and the message names the file
// and the line.
TEST_F(TalkFiles, ReaderRefusesWhatDoesNotFitAndClearsBothTables) {
    // The first case has '5' plus TALK_SLOT_BYTES - 1 letters, TALK_SLOT_BYTES bytes that need one
    // more for the terminator, one beyond the longest line accepted above.
    const RefusedFile cases[] = {
        {"a line one byte longer than a slot holds",
         "@stage 0\n5" + std::string(TALK_SLOT_BYTES - 1, 'a') + "\n", GoodBossTalk,
         "stage_talk.txt line 2"},
        {"a stage past the last", GoodStageTalk, "@stage 8\n00x\n-\n", "boss_talk.txt line 1"},
        {"a stage that is not a digit", GoodStageTalk, "@stage x\n", "boss_talk.txt line 1"},
        {"a header that is not @stage", "@stages 0\n", GoodBossTalk, "stage_talk.txt line 1"},
        {"a header with more after it", "@stage 0 \n", GoodBossTalk, "stage_talk.txt line 1"},
        {"a stage given twice", "@stage 0\n5a\n-\n@stage 0\n", GoodBossTalk,
         "stage_talk.txt line 4"},
        {"a line before any header", "5a\n@stage 0\n", GoodBossTalk, "stage_talk.txt line 1"},
        {"a stage talk filling the slot that must stay empty",
         "@stage 0\n" + Repeat("5a\n", STAGE_TALK_SLOTS), GoodBossTalk, "stage_talk.txt line 21"},
        {"more empty slots than the stage has", GoodStageTalk,
         "@stage 0\n" + Repeat("-\n", BOSS_TALK_SLOTS + 1), "boss_talk.txt line 27"},
        {"a portrait set past 5", "@stage 0\n6a\n", GoodBossTalk, "stage_talk.txt line 2"},
        {"a speaker neither boss nor heroine", GoodStageTalk, "@stage 0\n20a\n",
         "boss_talk.txt line 2"},
        {"the boss with a portrait set", GoodStageTalk, "@stage 0\n03a\n", "boss_talk.txt line 2"},
        {"a boss line without its second digit", GoodStageTalk, "@stage 0\n0\n",
         "boss_talk.txt line 2"},
    };
    // Each case rewrites every file, so nothing from an earlier case carries over.
    for (const RefusedFile& refused : cases) {
        SCOPED_TRACE(refused.what);
        Write(refused.stageText, refused.bossText);
        ExpectRefused(refused.where);
    }
}

// The credits hold CREDIT_PAIRS pairs "role N" / "name N"; the last check expects "role 18", so it
// holds only while CREDIT_PAIRS is 19.
TEST_F(TalkFiles, ReaderFillsTheSequenceTables) {
    Write(GoodStageTalk, GoodBossTalk);
    std::string credits;
    for (int pair = 0; pair < CREDIT_PAIRS; pair++)
        credits += "role " + std::to_string(pair) + "\nname " + std::to_string(pair) + "\n";
    // "14" plus SEQUENCE_SLOT_BYTES - 3 letters fills a sequence slot exactly, terminator
    // included.
    std::string longest = "14" + std::string(SEQUENCE_SLOT_BYTES - 3, 'a');
    // The CRLF on the first opening line must be stripped to give "02a".
    WriteSequenceTexts("02a\r\n" + longest + "\n-\n", GoodEpilogues, credits);
    ASSERT_EQ(LoadTalkTexts(), 0);
    EXPECT_STREQ(OpeningTalk[0], "02a");
    EXPECT_EQ(std::string(OpeningTalk[1]), longest);
    EXPECT_EQ(OpeningTalk[2][0], '\0');
    // The two epilogues land in their own tables by header number, not by the order they are
    // written in.
    EXPECT_STREQ(EpilogueLines[EPILOGUE_LONG][0], "ながい");
    EXPECT_STREQ(EpilogueLines[EPILOGUE_SHORT][0], "みじかい");
    EXPECT_EQ(EpilogueLines[EPILOGUE_SHORT][1][0], '\0');
    EXPECT_STREQ(CreditLines[0][0], "role 0");
    EXPECT_STREQ(CreditLines[0][1], "name 0");
    EXPECT_STREQ(CreditLines[CREDIT_PAIRS - 1][0], "role 18");
    EXPECT_STREQ(CreditLines[CREDIT_PAIRS - 1][1], "name 18");
}

// A faulty set of sequence texts, and the file and line the message must name.
struct RefusedSequenceFile {
    const char* what;
    std::string opening, epilogues, credits;
    const char* where;
};

TEST_F(TalkFiles, ReaderRefusesFaultySequenceTextsAndClearsEveryTable) {
    // SEQUENCE_SLOT_BYTES bytes in all, one too many for a slot and its terminator.
    const std::string tooLong = "02" + std::string(SEQUENCE_SLOT_BYTES - 2, 'a') + "\n";
    const RefusedSequenceFile cases[] = {
        {"an opening line one byte longer than a slot", "02a\n" + tooLong, GoodEpilogues,
         GoodCredits, "opening_talk.txt line 2"},
        {"an opening speaker neither 0 nor 1", "22a\n", GoodEpilogues, GoodCredits,
         "opening_talk.txt line 1"},
        {"an opening portrait set past 4", "05a\n", GoodEpilogues, GoodCredits,
         "opening_talk.txt line 1"},
        {"a header in the opening", "@stage 0\n02a\n", GoodEpilogues, GoodCredits,
         "opening_talk.txt line 1"},
        {"an opening filling the slot that must stay empty", Repeat("02a\n", OPENING_TALK_SLOTS),
         GoodEpilogues, GoodCredits, "opening_talk.txt line 100"},
        {"an epilogue past the second", GoodOpening, "@epilogue 2\nx\n", GoodCredits,
         "epilogue.txt line 1"},
        {"a stage header in the epilogues", GoodOpening, "@stage 0\nx\n", GoodCredits,
         "epilogue.txt line 1"},
        {"an epilogue line before its header", GoodOpening, "x\n@epilogue 0\n", GoodCredits,
         "epilogue.txt line 1"},
        {"a credit past the nineteenth pair", GoodOpening, GoodEpilogues,
         Repeat("role\nname\n", CREDIT_PAIRS) + "one more\n", "credits.txt line 39"},
    };
    // Valid stage files are written first, so the refusal can only come from the faulty sequence
    // texts.
    for (const RefusedSequenceFile& refused : cases) {
        SCOPED_TRACE(refused.what);
        Write(GoodStageTalk, GoodBossTalk);
        WriteSequenceTexts(refused.opening, refused.epilogues, refused.credits);
        ExpectRefused(refused.where);
    }
}

// Only the stage file exists; the load must fail, name the missing boss file and still clear every
// table.
TEST_F(TalkFiles, ReaderRefusesAMissingFile) {
    WriteFixtureFile("dat/talk/stage_talk.txt", GoodStageTalk);
    FillTables();
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadTalkTexts(), -1);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("dat/talk/boss_talk.txt"), std::string::npos) << message;
    EXPECT_TRUE(TablesAreEmpty());
}

// ---- The build's checks of the authored files ---------------------------------------------

namespace {

// The authored files, a line of which is replaced before the generator checks them.
class AuthoredTalkFiles : public InTempFolder {
  protected:
    // Splits on '\n' only, so a CR stays in its line; a file ending in '\n' gives a final empty
    // entry, and "a\nb\n" becomes {"a", "b", ""}.
    static std::vector<std::string> Lines(const std::string& name) {
        std::vector<uint8_t> bytes =
            ReadFixtureFile(std::string(TESSIVANE_SOURCE_DIR) + "/content/talk/" + name);
        std::vector<std::string> lines(1);
        for (uint8_t byte : bytes) {
            if (byte == '\n')
                lines.emplace_back();
            else
                lines.back() += (char)byte;
        }
        return lines;
    }
    // Joins with '\n' between entries, so the final empty entry restores the trailing newline and
    // an unchanged file is copied byte for byte.
    static void WriteLines(const std::string& name, const std::vector<std::string>& lines) {
        std::string text;
        for (size_t i = 0; i < lines.size(); i++)
            text += lines[i] + (i + 1 < lines.size() ? "\n" : "");
        // Its result is ignored because the folder stays from the previous fault of the loop.
        mkdir("content", 0755);
        WriteFixtureFile("content/talk/" + name, text);
    }
    // Runs the talk step; its messages are left in errors.txt.
    static int Generate() {
        // 2>errors.txt keeps the generator's messages for the checks that follow.
        std::string command = std::string(TESSIVANE_BINARY_DIR) +
                              "/assetgen --out out --content content --talk-only 2>errors.txt";
        // system returns a wait status; a generator that did not exit normally gives -1, which
        // matches neither 0 nor 1.
        int status = system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// u8 literals have type const char8_t[] in C++20; this lets them be used where char text is
// expected.
const char* Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// A replacement of the line found at anchor + offset, and the line the fault must be named on:
// at faultAnchor + faultOffset, or on the replaced line when there is no faultAnchor.
struct PlantedFault {
    // The case's name, the file it changes, and the line text the replacement is placed from.
    const char* what;
    const char* file;
    const char* anchor;
    // How many lines after the anchor the replaced line lies.
    int offset;
    const char* replacement; // may hold several lines
    // Null names the replaced line itself; otherwise the fault line is found from this text and
    // faultOffset.
    const char* faultAnchor;
    int faultOffset;
};

// Each run copies all five files, since the generator checks them together.
const char* const AllTalkFiles[] = {"stage_talk.txt", "boss_talk.txt", "opening_talk.txt",
                                    "epilogue.txt", "credits.txt"};

// Exact, whole-line match; the first occurrence wins, and -1 means the text was not found.
int LineOf(const std::vector<std::string>& lines, const char* text) {
    for (size_t i = 0; i < lines.size(); i++)
        if (lines[i] == text) return (int)i;
    return -1;
}

} // namespace

// Unchanged authored files must build without error and give the same bytes as the talk files
// under dat/.
TEST_F(AuthoredTalkFiles, AuthoredFilesPassAndGiveTheBuildsData) {
    for (const char* name : AllTalkFiles) WriteLines(name, Lines(name));
    int generated = Generate();
    std::vector<uint8_t> errors = ReadFixtureFile("errors.txt");
    ASSERT_EQ(generated, 0) << std::string(errors.begin(), errors.end());
    for (const char* name : AllTalkFiles)
        EXPECT_EQ(ReadFixtureFile(std::string("out/talk/") + name),
                  ReadFixtureFile(std::string("dat/talk/") + name))
            << name;
}

// Lines are found by their exact text, so an anchor that is edited in the authored files fails the
// ASSERT below rather than planting the fault elsewhere.
TEST_F(AuthoredTalkFiles, FaultsStopTheBuildNamingFileAndLine) {
    const char* stage0Open = Utf8(u8"5ここが彼の言っていた川かぁ。");
    const char* bossOpen = Utf8(u8"00お前が今年の生贄か。");
    const char* bossLastPreLine =
        Utf8(u8"00面白い。ならば流れに逆らう愚かさ、その身で知るがよい。");
    const char* ririaDies = Utf8(u8"00……おやすみなさい。");
    const char* heroineAfter = Utf8(u8"12リリア……");
    const char* openingFirst = Utf8(u8"02ここは……どこ？　足の下まで、星でいっぱい。");
    const PlantedFault faults[] = {
        {"a character CP932 lacks", "boss_talk.txt", bossOpen, 0,
         Utf8(u8"00お前が今年の生贄か\u00e9"), nullptr, 0},
        {"a line wider than the text box", "stage_talk.txt", stage0Open, 0,
         Utf8(u8"5あいうえおかきくけこあいうえおかきくけこあいうえおかきくけこあいうえおかきく"
              u8"け"),
         nullptr, 0},
        {"a speaker neither god nor heroine", "boss_talk.txt", bossOpen, 0, Utf8(u8"20お前"),
         nullptr, 0},
        {"the god with a portrait set", "boss_talk.txt", bossOpen, 0, Utf8(u8"03お前"), nullptr, 0},
        {"a portrait set past 5", "stage_talk.txt", stage0Open, 0, Utf8(u8"7ここ"), nullptr, 0},
        {"a stage past the last", "boss_talk.txt", "@stage 7", 0, "@stage 8", nullptr, 0},
        {"two talks run together", "boss_talk.txt", bossLastPreLine, 1, "# no end", "@stage 0", 0},
        {"a stage talk line after its end", "stage_talk.txt", stage0Open, 7,
         Utf8(u8"-\n1まだ話すよ"), stage0Open, 8},
        {"a stage talk past its slots", "stage_talk.txt", "@stage 7", 0,
         Utf8(u8"@stage 7\n1あ\n1あ\n1あ\n1あ\n1あ\n1あ\n1あ\n1あ\n1あ\n1あ\n1あ\n1あ\n1あ\n"
              u8"1あ\n1あ\n1あ\n1あ\n1あ\n1あ\n1あ"),
         "@stage 7", 20},
        {"stage 6 without her dying line", "boss_talk.txt", ririaDies, 0, "# gone", ririaDies, 1},
        {"stage 6's closing lines spoken by the god", "boss_talk.txt", heroineAfter, 0,
         Utf8(u8"00リリア……"), nullptr, 0},
        {"an opening speaker neither heroine nor Riria", "opening_talk.txt", openingFirst, 0,
         Utf8(u8"22ここは"), nullptr, 0},
        {"an opening portrait set past 4", "opening_talk.txt", openingFirst, 0, Utf8(u8"05ここは"),
         nullptr, 0},
        {"an opening line after its end", "opening_talk.txt", openingFirst, 0,
         Utf8(u8"-\n02まだ話すよ"), openingFirst, 1},
        {"an epilogue past the second", "epilogue.txt", "@epilogue 1", 0, "@epilogue 2", nullptr,
         0},
        {"an epilogue line wider than the screen's line", "epilogue.txt", "@epilogue 1", 1,
         Utf8(u8"あいうえおかきくけこあいうえおかきくけこあいうえおかきくけこあいうえおかきくけ"),
         "@epilogue 1", 1},
        {"a credit name wider than the screen", "credits.txt", "Debian", 0, "Debian GNU/Linux",
         nullptr, 0},
        {"a credit pair without its name", "credits.txt", "Debian", 0, "# gone", "Debian", 0},
    };
    for (const PlantedFault& fault : faults) {
        SCOPED_TRACE(fault.what);
        // Fresh copies each time, so only this case's fault is present.
        for (const char* name : AllTalkFiles) WriteLines(name, Lines(name));
        std::vector<std::string> lines = Lines(fault.file);
        int at = LineOf(lines, fault.anchor);
        // Both indexes come from the unedited lines, so a replacement holding several lines does
        // not shift the line the fault is named on.
        int faultAt = fault.faultAnchor ? LineOf(lines, fault.faultAnchor) : at;
        ASSERT_GE(at, 0) << "the authored file no longer holds the anchor line";
        ASSERT_GE(faultAt, 0);
        // A replacement holding '\n' becomes several lines when written back.
        lines[at + fault.offset] = fault.replacement;
        WriteLines(fault.file, lines);
        // A fault must give exit status 1 exactly, not merely any failure.
        EXPECT_EQ(Generate(), 1);
        std::vector<uint8_t> errors = ReadFixtureFile("errors.txt");
        std::string message(errors.begin(), errors.end());
        // Line numbers are 1-based: for "a stage talk line after its end", the named line is the
        // anchor's index + 8 + 1.
        std::string named =
            std::string("content/talk/") + fault.file + ":" +
            std::to_string(faultAt + (fault.faultAnchor ? fault.faultOffset : 0) + 1) + ":";
        EXPECT_NE(message.find(named), std::string::npos) << named << " in:\n" << message;
    }
}

// ---- Stage 6's voices ----------------------------------------------------------------------

namespace {

// A voice file's first channel in -1..1, and its rate; empty when it cannot be read.
struct Clip {
    // Only the first channel, scaled by 1/32768.
    std::vector<float> samples;
    int rate = 0;
    // A clip with no rate gives 0 s instead of dividing by zero.
    double Seconds() const { return rate ? (double)samples.size() / rate : 0; }
};

// Little-endian: the bytes 0x10 0x27 give 0x2710, which is 10000.
uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; i--) value = value << 8 | bytes[at + i];
    return value;
}

// The RIFF header is not checked; chunks are walked from byte 12, and a clip that fails to read
// keeps rate 0, which the callers ASSERT against.
Clip ReadClip(const std::string& path) {
    std::vector<uint8_t> bytes = ReadFixtureFile(path);
    Clip clip;
    int channels = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        size_t size = Little(bytes, at + 4, 4);
        // A chunk that claims more bytes than remain ends the walk.
        if (size > bytes.size() - at - 8) break;
        if (memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
            channels = (int)Little(bytes, at + 10, 2);
            clip.rate = (int)Little(bytes, at + 12, 4);
        } else if (memcmp(&bytes[at], "data", 4) == 0 && channels > 0) {
            // Steps one whole frame at a time; a trailing partial frame is dropped.
            for (size_t i = 0; i + 2 * channels <= size; i += 2 * channels)
                clip.samples.push_back((float)(int16_t)Little(bytes, at + 8 + i, 2) / 32768.0f);
        }
        // Chunks are padded to an even size, so an odd size skips one extra byte.
        at += 8 + size + (size & 1);
    }
    return clip;
}

// The clip's median pitch in Hz over its loud windows: in each, the lag between 1/500 s and
// 1/100 s whose normalised autocorrelation is strongest; 0 when no window is voiced.
double MedianPitch(const Clip& clip) {
    // Windows are 1/25 s; at 48000 Hz that is 1920 samples, with lags from 96 (500 Hz) to 480 (100
    // Hz).
    const int window = clip.rate / 25, shortest = clip.rate / 500, longest = clip.rate / 100;
    std::vector<double> pitches;
    // Each window needs longest more samples after it for the lagged reads.
    for (size_t start = 0; start + window + longest < clip.samples.size(); start += window) {
        const float* x = clip.samples.data() + start;
        double energy = 0;
        for (int i = 0; i < window; i++) energy += x[i] * x[i];
        // A mean square under 0.002 is treated as silence and skipped.
        if (energy / window < 0.002) continue;
        double best = 0;
        int bestLag = 0;
        for (int lag = shortest; lag <= longest; lag++) {
            double sum = 0, lagged = 0;
            for (int i = 0; i < window; i++) {
                sum += x[i] * x[i + lag];
                lagged += x[i + lag] * x[i + lag];
            }
            // The score lies in -1..1; the 1e-12 keeps a silent lagged stretch from dividing by
            // zero.
            double score = sum / std::sqrt(energy * lagged + 1e-12);
            if (score > best) {
                best = score;
                bestLag = lag;
            }
        }
        // Windows whose best score is 0.5 or less count as unvoiced; a lag of 240 at 48000 Hz
        // gives 200 Hz.
        if (best > 0.5) pitches.push_back((double)clip.rate / bestLag);
    }
    if (pitches.empty()) return 0;
    std::sort(pitches.begin(), pitches.end());
    // With an even count this takes the upper of the two middle values.
    return pitches[pitches.size() / 2];
}

// One voiced line: its clip and what the talk says of it.
struct VoicedLine {
    std::string path;
    // Points into the loaded talk table, so it holds only while the tables stay loaded.
    const char* text; // CP932, after the digits
    int speaker;
};

// Stage-talk lines are all taken as the heroine's and numbered from 0; the boss folders use the
// slot ranges the fixed-slot test checks.
std::vector<VoicedLine> LastStageVoicedLines() {
    std::vector<VoicedLine> lines;
    for (int line = 0; StageTalk[LAST_STAGE][line][0]; line++)
        lines.push_back({"dat/voice/stage/" + std::to_string(line) + ".wav",
                         StageTalk[LAST_STAGE][line] + 1, HEROINE});
    struct Folder {
        const char* name;
        int firstSlot, lines;
    };
    for (Folder folder : {Folder{"pre_boss", 0, 9}, Folder{"hakyo", 10, 4}, Folder{"clear", 16, 3}})
        for (int line = 0; line < folder.lines; line++) {
            // The speaker is the slot's first character, '0' or '1', compared with BOSS and
            // HEROINE.
            const char* slot = BossTalk[LAST_STAGE][folder.firstSlot + line];
            lines.push_back(
                {std::string("dat/voice/") + folder.name + "/" + std::to_string(line) + ".wav",
                 slot + 2, slot[0]});
        }
    return lines;
}

} // namespace

// Every boss clip must have a lower median pitch than every heroine clip; the starting values make
// a speaker with no lines pass.
TEST_F(InTempFolder, LastStageVoicesSpeakAsTheirLinesSpeaker) {
    ASSERT_EQ(LoadTalkTexts(), 0);
    std::vector<VoicedLine> lines = LastStageVoicedLines();
    double highestBoss = 0, lowestHeroine = 1e9;
    for (const VoicedLine& line : lines) {
        Clip clip = ReadClip(line.path);
        ASSERT_GT(clip.rate, 0) << line.path;
        double pitch = MedianPitch(clip);
        ASSERT_GT(pitch, 0) << line.path << " has no voiced sound";
        if (line.speaker == BOSS)
            highestBoss = std::max(highestBoss, pitch);
        else
            lowestHeroine = std::min(lowestHeroine, pitch);
    }
    EXPECT_LT(highestBoss, lowestHeroine);
}

// A clip is over before its line has been read (about 0.1 s a character), and a line much
// longer than another of the same speaker never gets the shorter clip.
TEST_F(InTempFolder, LastStageVoicesAreAsLongAsTheirLines) {
    // At 0.1 s a character, a 12-character line allows a clip of at most 1.2 s.
    constexpr double READING_SECONDS_PER_CHARACTER = 0.1;
    ASSERT_EQ(LoadTalkTexts(), 0);
    std::vector<VoicedLine> lines = LastStageVoicedLines();
    std::vector<double> seconds;
    for (const VoicedLine& line : lines) {
        Clip clip = ReadClip(line.path);
        ASSERT_GT(clip.rate, 0) << line.path;
        seconds.push_back(clip.Seconds());
        EXPECT_LE(clip.Seconds(), Cp932Characters(line.text) * READING_SECONDS_PER_CHARACTER)
            << line.path;
    }
    int compared = 0;
    for (size_t a = 0; a < lines.size(); a++)
        for (size_t b = 0; b < lines.size(); b++) {
            if (lines[a].speaker != lines[b].speaker) continue;
            // Only pairs where a has at least twice b's characters are compared: 10 against 5 is
            // checked, 9 against 5 is not.
            if (Cp932Characters(lines[a].text) < 2 * Cp932Characters(lines[b].text)) continue;
            compared++;
            EXPECT_GE(seconds[a], seconds[b]) << lines[a].path << " against " << lines[b].path;
        }
    // Guards against the pair rule matching nothing and passing without a comparison.
    EXPECT_GT(compared, 0) << "no line is twice as long as another of its speaker";
}
