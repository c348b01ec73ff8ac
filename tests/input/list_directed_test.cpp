// Tests of list-directed records: separators, continuation, slash, quotes, nulls, repeats, bad values.
#include "input/list_directed.hpp"

#include <gtest/gtest.h>

#include "tests/support/heap_allocations.hpp"
#include "tests/support/temp_text_file.hpp"

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>


namespace {


// A sentinel stored in the variable before a read. If it is still there after an Ok read, the word
// becomes "null", so a row whose real value is -7777 would be reported wrongly as a null.
constexpr int UNSET_INTEGER = -7777;
constexpr double UNSET_REAL = -7777.0;
// Seven characters fill Fixed_Text<7> exactly. Fixed_Text<3> keeps the first three of them, which
// is why the 't' branch compares with "###" and not with this constant.
constexpr const char* UNSET_TEXT = "#######";

// There is no default case, so a compiler with switch warnings on can point out an enumerator that
// has no word yet. Until it gets one it comes out as "?", which matches no expected result in the
// tables.
const char* Status_Word(List_Read_Status Status) {
  switch (Status) {
    case List_Read_Status::Ok: return "ok";
    case List_Read_Status::Slash: return "slash";
    case List_Read_Status::End_Of_File: return "eof";
    case List_Read_Status::Bad_Value: return "bad";
    case List_Read_Status::Line_Too_Long: return "long";
    case List_Read_Status::Line_Overlong: return "overlong";
  }
  return "?";
}

// Runs a script of reads over `Text` and describes each result in one word:
// the value read ([text] for texts), "null" for an Ok read that left the
// variable unchanged, or the status word for any other status (with
// "+changed" if the variable was altered all the same). Script letters: I an
// integer, R a real, T a text of 7 characters, t a text of 3 characters,
// '|' starts a new record. Records are separated by " |" in the result; with
// b_Lines each word also carries "@" and the line number of the read.
std::string Run_Script(const std::string& Text, const std::string& Script, bool b_Lines = false) {
  // Temp, File and Record are declared in this order so that they are destroyed in reverse: the
  // record goes before the file it reads, and the file before the temporary file on disk.
  Temp_Text_File Temp(Text);
  Text_Input_File File;
  // EXPECT and not ASSERT, because a fatal gtest assertion can be used only in a function
  // returning void.
  EXPECT_TRUE(File.Open(Temp.Name()));
  std::string Result;
  // Held by pointer so that a '|' in the script can put a new record in its place while File keeps
  // its position.
  auto Record = std::make_unique<List_Directed_Record>(File);
  for (char Kind : Script) {
    if (Kind == '|') {
      // The new record is built before the assignment destroys the old one. Starting a record
      // therefore cannot depend on the destructor of the one before it.
      Record = std::make_unique<List_Directed_Record>(File);
      Result += " |";
      continue;
    }
    List_Read_Status Status = List_Read_Status::Ok;
    std::string Value;
    // Worked out for all statuses, not just Ok. No row expects "+changed", so a failed or ended
    // read that touches its variable makes the comparison fail.
    bool b_Changed = false;
    if (Kind == 'I') {
      int i_Value = UNSET_INTEGER;
      Status = Record->Read_Integer(i_Value);
      b_Changed = i_Value != UNSET_INTEGER;
      Value = std::to_string(i_Value);
    } else if (Kind == 'R') {
      double rd_Value = UNSET_REAL;
      Status = Record->Read_Real(rd_Value);
      b_Changed = rd_Value != UNSET_REAL;
      // std::to_chars without a precision writes the shortest text that reads back as the same
      // double, so 1.5D3 becomes "1500" and 1e-310 stays "1e-310". It writes no terminating zero,
      // so the end pointer bounds the assignment. The longest such text is well below 40
      // characters.
      char Buffer[40];
      Value.assign(Buffer, std::to_chars(Buffer, Buffer + sizeof Buffer, rd_Value).ptr);
    } else if (Kind == 'T') {
      Fixed_Text<7> Text_Value;
      Text_Value.Assign(UNSET_TEXT);
      Status = Record->Read_Text(Text_Value);
      b_Changed = !Text_Value.Equals(UNSET_TEXT);
      // The brackets make padding visible: "ab" in seven places is shown as "[ab     ]", so
      // missing or surplus blanks fail the comparison.
      Value = "[" + std::string(Text_Value.View()) + "]";
    } else {
      // Reached by 't' and by any letter not handled above, so a mistyped script letter is read as
      // a text of three characters and not reported.
      Fixed_Text<3> Text_Value;
      Text_Value.Assign(UNSET_TEXT);
      Status = Record->Read_Text(Text_Value);
      b_Changed = !Text_Value.Equals("###");
      Value = "[" + std::string(Text_Value.View()) + "]";
    }
    // Puts a blank before each word but the first. After a '|' the result already ends in " |", so
    // "R|R" gives "1 | 4".
    if (!Result.empty()) Result += ' ';
    if (Status != List_Read_Status::Ok) {
      Result += Status_Word(Status);
      if (b_Changed) Result += "+changed";
    } else {
      // A null value has no status of its own: it is recognized by Ok together with an untouched
      // sentinel.
      Result += b_Changed ? Value : "null";
    }
    // Asked after the read, so it gives the line the read ended on, not the one it started from.
    if (b_Lines) Result += "@" + std::to_string(Record->Line_Number());
  }
  return Result;
}

// A line of `n` characters: `Head`, blanks, and `Tail` at its end.
std::string Padded_Line(const std::string& Head, std::size_t n, const std::string& Tail) {
  // `n` must be at least the two lengths together. The subtraction is unsigned, so a smaller `n`
  // wraps to a huge count and the string constructor throws. Padded_Line("1 2", 300, "3") inserts
  // 300 - 3 - 1 = 296 blanks, which puts the 3 in column 300.
  return Head + std::string(n - Head.size() - Tail.size(), ' ') + Tail;
}

// One row is one file and one script. Text is a std::string because some rows are built by
// Padded_Line; the other fields point to literals.
struct Grammar_Case {
  const char* Name;
  std::string Text;    // the file
  const char* Script;  // the reads (see Run_Script)
  // Compared as a whole string, so the blanks around "|" and the padding inside brackets count
  // too.
  const char* Expected;
};

// Expected results follow what gfortran's list-directed READ gives for the
// same records, except where a row says otherwise.
const Grammar_Case kGrammarCases[] = {
    // Separators and continuation.
    {"blanks", "1 2 3\n4\n", "RRR|R", "1 2 3 | 4"},
    {"commas", "1,2,3\n4\n", "RRR|R", "1 2 3 | 4"},
    {"commas with blanks", "1 , 2 ,3\n4\n", "RRR|R", "1 2 3 | 4"},
    {"tabs", "1\t2 \t 3\n4\n", "RRR|R", "1 2 3 | 4"},
    {"continuation", "1\n2\n3 9\n4\n", "RRR|R", "1 2 3 | 4"},
    {"blank lines inside a record", "1\n\n   \n2 3\n4\n", "RRR|R", "1 2 3 | 4"},
    {"blank lines before a record", "\n  \n1 2 3\n", "RRR", "1 2 3"},
    {"rest of the last line skipped", "1 2 3 4 5\n6\n", "RRR|R", "1 2 3 | 6"},
    {"CRLF lines", "1 2\r\n3\r\n4\r\n", "RRR|R", "1 2 3 | 4"},
    {"trailing comma", "1 2 3,\n4\n", "RRR|R", "1 2 3 | 4"},
    // Slash.
    {"slash ends the record", "1 2/\n4\n", "RRRR|R", "1 2 slash slash | 4"},
    {"slash after blanks", "1 2 / 7\n4\n", "RRR|R", "1 2 slash | 4"},
    {"slash first", "/\n4\n", "RR|R", "slash slash | 4"},
    {"slash after a comma", "1,/\n4\n", "RRR|R", "1 slash slash | 4"},
    {"slash ends an unquoted text", "ab/cd x\n", "TT", "[ab     ] slash"},
    {"slash right after a quote", "'ab'/ x\n", "TT", "[ab     ] slash"},
    // Reals.
    {"D and E exponents", "1.5D3 1.5d-3 1.5E+03 2e1\n", "RRRR", "1500 0.0015 1500 20"},
    {"exponent without letter", "1.5+3 2.5-1\n", "RR", "1500 0.25"},
    {"point forms", ".5 5. +.5 -5 007\n", "RRRRR", "0.5 5 0.5 -5 7"},
    {"underflow reads as zero", "1e-400 1e-310\n", "RR", "0 1e-310"},
    {"overflow", "1e400\n", "R", "bad"},                 // gfortran: Infinity
    {"NaN", "NaN\n", "R", "bad"},                        // gfortran: NaN
    {"Inf", "Inf\n", "R", "bad"},                        // gfortran: Infinity
    {"-Infinity", "-Infinity\n", "R", "bad"},            // gfortran: -Infinity
    {"Q exponent", "1.5q3\n", "R", "bad"},               // gfortran: 1500
    {"semicolon", "1;2\n", "R", "bad"},                  // gfortran: 1, then 2
    {"letters after a number", "12abc\n", "R", "bad"},
    {"two points", "1..5\n", "R", "bad"},
    {"lone point", ".\n", "R", "bad"},
    {"lone sign", "+\n", "R", "bad"},
    {"exponent alone", "e5\n", "R", "bad"},
    {"exponent without digits", "1.5e+\n", "R", "bad"},
    {"quoted number", "'1.5'\n", "R", "bad"},
    {"reading goes on after a bad value", "1.5x 7\n", "RR", "bad 7"},
    // Integers.
    {"integer forms", "+7 -0 007 -12\n", "IIII", "7 0 7 -12"},
    {"integer with a point", "3.0\n", "I", "bad"},
    {"integer with an exponent", "3e2\n", "I", "bad"},
    {"integer with a D exponent", "3d0\n", "I", "bad"},
    {"32-bit limits", "2147483647 -2147483648\n", "II", "2147483647 -2147483648"},
    {"above the 32-bit range", "2147483648\n", "I", "bad"},
    {"below the 32-bit range", "-2147483649\n", "I", "bad"},
    {"far beyond the range", "99999999999999999999999\n", "I", "bad"},
    {"quoted integer", "\"7\"\n", "I", "bad"},
    // Texts.
    {"tag alone", "QUARNP9\nX\n", "T|T", "[QUARNP9] | [X      ]"},
    {"tag quoted", "'QUARNP9'\n", "T", "[QUARNP9]"},
    {"tag followed by values", "QUARNP9 1 2 'x'\nX\n", "T|T", "[QUARNP9] | [X      ]"},
    {"tag after blanks", "   \"QUARNP9\",1\n", "T", "[QUARNP9]"},
    {"longer tag cut to seven", "QUARNP9X\n", "T", "[QUARNP9]"},
    {"quoted longer tag cut to seven", "'QUARNP9 extra'\n", "T", "[QUARNP9]"},
    {"lower-case tag kept as written", "quarnp9\n", "T", "[quarnp9]"},
    {"short text padded", "ab\n", "T", "[ab     ]"},
    {"text cut to capacity", "abcdef 'ghijk'\n", "tt", "[abc] [ghi]"},
    {"doubled quotes", "'it''s' \"say \"\"hi\"\"\"\n", "TT", "[it's   ] [say \"hi]"},
    {"other quote inside", "'a\"b' \"c'd\"\n", "TT", "[a\"b    ] [c'd    ]"},
    {"separators inside quotes", "'a,b/c d'\n", "T", "[a,b/c d]"},
    {"empty quoted text", "'' x\n", "TT", "[       ] [x      ]"},
    {"quote inside an unquoted text", "ab'cd x\n", "TT", "[ab'cd  ] [x      ]"},
    {"digits as a text", "12 3.5\n", "TT", "[12     ] [3.5    ]"},
    {"asterisk in a text", "a*b *c\n", "TT", "[a*b    ] [*c     ]"},
    {"semicolon in a text", "a;b\n", "T", "[a;b    ]"},     // gfortran: a
    {"text after a closing quote", "'ab'cd x\n", "T", "bad"},
    // gfortran joins a quoted text over lines ("abcd"); here it must close on
    // its line, and the next record starts on the following line.
    {"quoted text over two lines", "'ab\ncd' x\nz\n", "T|T", "bad | [cd'    ]"},
    // Null values.
    {"two commas", "1,,3\n", "RRR", "1 null 3"},
    {"two commas with a blank", "1, ,3\n", "RRR", "1 null 3"},
    {"leading comma", ",2,3\n", "RRR", "null 2 3"},
    {"leading comma after blanks", "  , 2 3\n", "RRR", "null 2 3"},
    {"comma ending a line and opening the next", "1,\n,3\n", "RRR", "1 null 3"},
    {"comma opening a continued line is a separator", "1\n,3\n4\n", "RRR", "1 3 4"},
    {"comma ending a line", "1,\n2,3\n", "RRR", "1 2 3"},
    {"next record opens with a comma", "1,2,3,\n,\n4\n", "RRR|R", "1 2 3 | null"},
    {"nulls then slash", "1,,/\n", "RRR", "1 null slash"},
    {"null text and integer", ",,x\n", "ITT", "null null [x      ]"},
    // Repeat counts.
    {"repeat fills the record", "3*0.0\n4\n", "RRR|R", "0 0 0 | 4"},
    {"repeat longer than the record", "3*0.5\n4\n", "RR|R", "0.5 0.5 | 4"},
    {"repeat then a value", "2*5 6\n", "RRR", "5 5 6"},
    {"repeat into integer and real", "2*5 6\n", "IRI", "5 5 6"},
    {"repeat into integers of a real", "2*1.5\n", "II", "bad bad"},
    {"repeat over a line end", "2*7\n8\n", "RRR", "7 7 8"},
    {"repeated nulls", "2* 6\n", "RRR", "null null 6"},
    {"repeated nulls before a comma", "2*,6\n", "RRR", "null null 6"},
    {"repeated nulls then a null", "2*,,6\n", "RRRR", "null null null 6"},
    {"repeated nulls at the line end", "1 2*\n4\n", "RRR|R", "1 null null | 4"},
    {"repeated quoted text", "2*'x y' z\n", "TTT", "[x y    ] [x y    ] [z      ]"},
    {"repeat of one", "1*ab x\n", "TT", "[ab     ] [x      ]"},
    {"repeat then slash", "2*4/\n", "RRR", "4 4 slash"},
    {"zero repeat count", "0*5 1\n", "R", "bad"},
    {"two asterisks", "2*3*4\n", "R", "bad"},
    {"repeat count beyond 32 bits", "9999999999*1\n", "R", "bad"},
    // End of file.
    {"file ends inside a record", "1 2\n", "RRRR", "1 2 eof eof"},
    {"last line without a line end", "1 2", "RRR", "1 2 eof"},
    {"empty file", "", "T", "eof"},
    {"only blank lines", "\n  \n\n", "I", "eof"},
    {"file ends before the next record", "1\n", "R|R", "1 | eof"},
    // Lines cut at column 256.
    {"value beyond column 256", Padded_Line("1 2", 300, "3") + "\n", "R", "long"},
    {"blanks beyond column 256", Padded_Line("1 2", 300, "") + "\n", "RR", "1 2"},
    {"value ending at column 256", Padded_Line("1", 256, "2") + "\n", "RR", "1 2"},
    {"long line inside a record", "1\n" + Padded_Line("2", 300, "3") + "\n", "RR", "1 long"},
    {"long line after the record", "1 2\n" + Padded_Line("3", 300, "4") + "\n5\n", "RR|R",
     "1 2 | long"},
    {"long line skipped by the record", "1 2\n" + Padded_Line("3", 300, "4") + "\n", "RR", "1 2"},
};

// Commas show how separators and nulls differ. In "1\n,3" the line end after 1 acts as a blank, so
// the comma is still the separator of 1 and the next value is 3. In "1,\n,3" the first comma has
// already closed 1, so the second closes an empty value and gives a null. In "2*,,6" the count
// gives two nulls, the first comma ends that item, and the second comma adds a third null.
TEST(ListDirectedRecord, ReadsGrammarTable) {
  for (const Grammar_Case& c : kGrammarCases) {
    // All rows fail at the same source line, so the row name has to be added to the message.
    SCOPED_TRACE(c.Name);
    // The column limit is checked per line, not per value: with a 3 in column 300, the first read
    // of "1 2 ... 3" is already "long", though 1 lies well inside. Blanks past column 256 do no
    // harm, and a value ending exactly there is read. A long line that the record doesn't need
    // doesn't affect it.
    EXPECT_EQ(Run_Script(c.Text, c.Script), c.Expected);
  }
}

// As Grammar_Case, but each word in Expected has the form value@line, with lines counted from 1
// over the whole file, blank ones included.
struct Line_Case {
  const char* Name;
  const char* Text;
  const char* Script;
  const char* Expected;
};

const Line_Case kLineCases[] = {
    {"values over lines", "\n1 2\n\n3\n", "RRR", "1@2 2@2 3@4"},
    {"slash", "1\n\n2 /\n", "RRR", "1@1 2@3 slash@3"},
    {"end of file", "1\n\n\n", "RR", "1@1 eof@3"},
    {"bad value", "1\n x\n", "RR", "1@1 bad@2"},
    {"null values", "1\n,\n,\n", "RRR", "1@1 null@3 eof@3"},
    {"repeat over a later line", "2*4\n\n5\n", "RRR", "4@1 4@1 5@3"},
    {"records in turn", "1 9\n2\n", "R|R", "1@1 | 2@2"},
};

TEST(ListDirectedRecord, LineNumberNamesTheLineOfTheRead) {
  for (const Line_Case& c : kLineCases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Run_Script(c.Text, c.Script, true), c.Expected);
  }
}

// Text has no line end of its own; the test adds it. A Kind other than 'I' is read as a real.
struct Token_Case {
  const char* Text;
  char Kind;  // I integer, R real
  const char* Token;
};

// A refused token keeps its quotes and its repeat count, so a message can quote what stands in the
// file. It stops before a blank, comma or slash, but an unclosed quote takes the rest of the line:
// "'ab 1" includes the blank and the 1.
const Token_Case kBadTokens[] = {
    {"3.0 1", 'I', "3.0"},
    {" '1.5' 1", 'R', "'1.5'"},
    {"\"7\",1", 'I', "\"7\""},
    {"2*x 1", 'R', "2*x"},
    {"0*5 1", 'R', "0*5"},
    {"'ab'cd 1", 'R', "'ab'cd"},
    {"'ab 1", 'R', "'ab 1"},
    {"1.5x/", 'R', "1.5x"},
};

TEST(ListDirectedRecord, LastTokenShowsTheBadValueAsWritten) {
  for (const Token_Case& c : kBadTokens) {
    SCOPED_TRACE(c.Text);
    Temp_Text_File Temp(std::string(c.Text) + "\n");
    Text_Input_File File;
    ASSERT_TRUE(File.Open(Temp.Name()));
    List_Directed_Record Record(File);
    int i_Value = 0;
    double rd_Value = 0.0;
    // Each row does a single read on a new record, so the token cannot come from an earlier value.
    const List_Read_Status Status =
        c.Kind == 'I' ? Record.Read_Integer(i_Value) : Record.Read_Real(rd_Value);
    EXPECT_EQ(Status, List_Read_Status::Bad_Value);
    EXPECT_EQ(Record.Last_Token(), c.Token);
  }
}

// A value that was read is shown in its decoded form, unlike a refused one: the outer quotes go,
// '' becomes one quote, and 2*4.5 gives "4.5" without its count.
TEST(ListDirectedRecord, LastTokenShowsTheValueRead) {
  Temp_Text_File Temp("'it''s' 2*4.5\n");
  Text_Input_File File;
  ASSERT_TRUE(File.Open(Temp.Name()));
  List_Directed_Record Record(File);
  Fixed_Text<7> Text;
  double rd_Value = 0.0;
  // ASSERT, because the token is compared in this form only if the read succeeded.
  ASSERT_EQ(Record.Read_Text(Text), List_Read_Status::Ok);
  EXPECT_EQ(Record.Last_Token(), "it's");
  ASSERT_EQ(Record.Read_Real(rd_Value), List_Read_Status::Ok);
  EXPECT_EQ(Record.Last_Token(), "4.5");
}

// The tag record and the keyword lines share the file: once the tag is read,
// the next line of the file is the line after the tag, whatever else the tag
// line held.
TEST(ListDirectedRecord, NextLineReadAfterARecordIsTheLineAfterIt) {
  // Two things are left over on the tag line: a repeat count not yet used, and a quote that isn't
  // closed. Neither may carry over into the lines that follow.
  Temp_Text_File Temp("'QUARNP9' 2*3 'open\nTITLE\n1 2\n\nEND\n");
  Text_Input_File File;
  ASSERT_TRUE(File.Open(Temp.Name()));
  Fixed_Text<7> Tag;
  {
    // The braces end the record's life before the file is read directly again, so record and
    // Read_Line take turns on one file position.
    List_Directed_Record Record(File);
    ASSERT_EQ(Record.Read_Text(Tag), List_Read_Status::Ok);
  }
  EXPECT_EQ(Tag.View(), "QUARNP9");
  std::string Line;
  ASSERT_TRUE(File.Read_Line(Line));
  EXPECT_EQ(Line, "TITLE");
  int i_A = 0, i_B = 0;
  {
    List_Directed_Record Record(File);
    ASSERT_EQ(Record.Read_Integer(i_A), List_Read_Status::Ok);
    ASSERT_EQ(Record.Read_Integer(i_B), List_Read_Status::Ok);
  }
  EXPECT_EQ(i_A, 1);
  EXPECT_EQ(i_B, 2);
  ASSERT_TRUE(File.Read_Line(Line));
  // The record took its two values from "1 2" and must not look further for more. The blank line
  // is therefore still there to be read; a record that skipped ahead would make this "END".
  EXPECT_EQ(Line, "");
  ASSERT_TRUE(File.Read_Line(Line));
  EXPECT_EQ(Line, "END");
}

TEST(ListDirectedRecord, ReadsWithoutHeapAllocationOnceBuffersHaveGrown) {
  // The first line is the longest and holds the longest value, so the line
  // and token buffers reach their size on the first read.
  std::string Text = "'a quoted text of some length' 1.000000000000000000000001 "
                     "2*3.25 , , 17 -4 'x''y' word\n";
  // Each pass adds seven values: 1.5D-3, 7, 7, a null, q, 12345 and abc. The blank line after them
  // makes the record move over an empty line as well.
  for (int i = 0; i < 20; ++i) Text += "1.5D-3 2*7 ,, 'q' 12345 abc\n\n";
  Temp_Text_File Temp(Text);
  Text_Input_File File;
  ASSERT_TRUE(File.Open(Temp.Name()));
  List_Directed_Record Record(File);
  Fixed_Text<16> Word;
  // This read has to come before the first count is taken, since growing the buffers does
  // allocate.
  ASSERT_EQ(Record.Read_Text(Word), List_Read_Status::Ok);

  // Two counts are subtracted, so allocations made while setting up don't matter. Between them,
  // nothing in the test itself may allocate, so the loop has no gtest checks and no strings.
  const long i_Before = Heap_Allocations();
  double rd_Value = 0.0;
  int i_Value = 0;
  int i_Reads = 0;
  // Bad values and nulls are ignored; reads go on to the end of the file. Seven values a line
  // against three kinds of read shifts the pairing from line to line, so failed conversions are
  // measured too. The text must hold no slash outside quotes: a slash status repeats on later
  // reads, and this loop would not end.
  for (;;) {
    List_Read_Status Status = Record.Read_Real(rd_Value);
    if (Status == List_Read_Status::End_Of_File) break;
    Status = Record.Read_Integer(i_Value);
    if (Status == List_Read_Status::End_Of_File) break;
    Status = Record.Read_Text(Word);
    if (Status == List_Read_Status::End_Of_File) break;
    i_Reads += 3;
  }
  const long i_After = Heap_Allocations();
  // Guards against a loop that stops early and so proves nothing. After the first text, 8 values
  // remain on line one and 20 * 7 = 140 follow, 148 in all: 49 full rounds, or 147 counted reads,
  // then a lone real before the end of file.
  EXPECT_GT(i_Reads, 100);
  EXPECT_EQ(i_After - i_Before, 0);
}

}  // namespace
