/*
 * Turns tab-separated text into tables, single cells into typed values and whole workbooks into
 * structs, and checks the result of each stage. Fields() of a struct lists what is to be filled,
 * and the import picks the sheet and the way to read it from the field's name and type. Problems
 * are collected in an ImportContext: a lenient one lets missing sheets and odd headers pass, while
 * a strict one, made with true, reports them with their place. A value that cannot be converted is
 * reported even by a lenient one and gives the default.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "framework/localization/LocalizationsContainer.h"
#include "framework/sheets/CSVReader.h"
#include "framework/sheets/ValuesImporter.h"

namespace SheetImportTestTypes {

// Names match without regard to case, and an empty cell gives None.
enum class Kind { None = 0, Wood = 1, Stone = 2 };
FRONTIER_ENUM(Kind, {Kind::None, "None"}, {Kind::Wood, "Wood"}, {Kind::Stone, "Stone"})
enum class Count { Zero = 0, One = 1 };
// Has no member named None, so it can show that an empty cell then falls back to the value 0.
FRONTIER_ENUM(Count, {Count::Zero, "Zero"}, {Count::One, "One"})

struct Amount {
    // A text fills the fields in the order of Fields(), split at the colon: Wood:30 gives Resource
    // Wood and Value 30.
    Kind Resource = Kind::None;
    int Value = 0;
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Amount, Resource), FRONTIER_FIELD(Amount, Value)};
    }
};

struct Step {
    // Two lists inside one record, so a text for it puts brackets around each list to keep the
    // separators of the levels apart.
    std::vector<Amount> Change;
    std::vector<Amount> Cost;
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Step, Change), FRONTIER_FIELD(Step, Cost)};
    }
};

struct Row {
    Kind Type = Kind::None;
    int Level = 0;
    float Speed = 0;
    std::vector<std::string> Tags;
    std::vector<Amount> Costs;
    // Names the field whose value has to differ from row to row; a strict import reports a repeat.
    static constexpr std::string_view SHEET_KEY = "Type";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Row, Type), FRONTIER_FIELD(Row, Level), FRONTIER_FIELD(Row, Speed),
                          FRONTIER_FIELD(Row, Tags), FRONTIER_FIELD(Row, Costs)};
    }
};

struct Settings {
    float Delay = 1;
    int Count = 0;
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Settings, Delay), FRONTIER_FIELD(Settings, Count)};
    }
};

// One target that covers each way of reading a sheet. Limit and Enabled are looked up by key in
// the sheet named by TABLE_SHEET_NAME. Rows, Prices and Timing have sheets of their own names,
// read as a table of records, a numbered list of values and a key-value record.
struct Asset : SheetParse::IParsable {
    int Limit = 0;
    bool Enabled = false;
    std::vector<Row> Rows;
    std::vector<int> Prices;
    Settings Timing;
    // Left out of Fields(), so no sheet fills it; it counts the OnParsed calls.
    int parsed = 0;
    void OnParsed() override { ++parsed; }
    static constexpr std::string_view TABLE_SHEET_NAME = "Constants";
    static constexpr auto Fields() {
        return std::tuple{FRONTIER_FIELD(Asset, Limit), FRONTIER_FIELD(Asset, Enabled),
                          FRONTIER_FIELD(Asset, Rows), FRONTIER_FIELD(Asset, Prices),
                          FRONTIER_FIELD(Asset, Timing)};
    }
};

}  // namespace SheetImportTestTypes

namespace {

using namespace SheetImportTestTypes;
using SheetParse::CSVReader;
using SheetParse::EntityConverter;
using SheetParse::ImportContext;
using SheetParse::ValuesImporter;
using SheetParse::Workbook;

// The text is passed in directly; the path serves as the label that error messages repeat.
std::unique_ptr<SheetParse::DataTable> Sheet(const std::string& name, const std::string& text) {
    return CSVReader::ParseTable(name, text, "sheets/" + name + ".tsv", '\t');
}

std::unique_ptr<Workbook> Book(std::vector<std::pair<std::string, std::string>> sheets) {
    auto book = std::make_unique<Workbook>("Test");
    for (auto& [name, text] : sheets) {
        book->AddTable(Sheet(name, text));
    }
    return book;
}

// Uses EXPECT_TRUE because the ASSERT macros return without a value and so cannot stand in a
// function that returns one. After a failure the test goes on with whatever value holds.
template <class T>
T ConvertOk(const std::string& text) {
    T value{};
    std::string error;
    EXPECT_TRUE(EntityConverter::TryConvert(text, value, error)) << text << ": " << error;
    return value;
}

TEST(CSVReaderTest, CommentsCarriageReturnsAndEmptyCells) {
    const auto table =
        Sheet("Rows", "Type\t#note\tLevel\r\n#\tskipped row\r\nWood\tx\t3\r\n\r\nStone\t\t\r\n");
    ASSERT_EQ(table->RowsCount(), 4);  // header, Wood, the empty line, Stone
    const auto* wood = table->GetRow(1);
    ASSERT_EQ(wood->CellsCount(), 2);
    EXPECT_EQ(wood->GetCell(1)->StringValue(), "3");  // no carriage return left
    EXPECT_EQ(wood->GetCell(1)->Index(), 2);          // the file's column is kept for messages
    EXPECT_EQ(wood->Index(), 2);                      // and the file's line
    // An empty line is kept as a row with one blank cell, while the line end after Stone adds no
    // row.
    EXPECT_EQ(table->GetRow(2)->CellsCount(), 1);
    EXPECT_TRUE(table->GetRow(2)->GetCell(0)->IsBlank());
    EXPECT_EQ(table->GetRow(3)->GetCell(1)->StringValue(), "");
}

struct NumberCase {
    const char* name;
    const char* text;
    double asFloat;
    // The same text read as int; halves go to the nearest even number, so 2.5 gives 2 and 3.5
    // gives 4.
    int asInt;
};

class NumberConversionTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberConversionTest, FloatAndIntegerForms) {
    EXPECT_FLOAT_EQ(ConvertOk<float>(GetParam().text), static_cast<float>(GetParam().asFloat));
    EXPECT_EQ(ConvertOk<int>(GetParam().text), GetParam().asInt);
}

// The no-break space text is cut in two because a hex escape takes in as many hex digits as follow
// it: without the cut, the digits 500 would become part of the escape before them.
INSTANTIATE_TEST_SUITE_P(Sheets, NumberConversionTest,
                         testing::Values(NumberCase{"CommaIsThePoint", "1,5", 1.5, 2},
                                         NumberCase{"SpacesAreDropped", "1 000", 1000, 1000},
                                         NumberCase{"NoBreakSpace",
                                                    "2\xC2\xA0"
                                                    "500",
                                                    2500, 2500},
                                         NumberCase{"HalfRoundsToEvenDown", "2.5", 2.5, 2},
                                         NumberCase{"HalfRoundsToEvenUp", "3.5", 3.5, 4},
                                         NumberCase{"Negative", "-7", -7, -7},
                                         NumberCase{"Exponent", "1e3", 1000, 1000},
                                         NumberCase{"LeadingPlus", "+4", 4, 4},
                                         NumberCase{"Empty", "", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EntityConverterTest, IntegersKeepEveryDigit) {
    // A float holds 24 bits: an integer read through one would lose the last digit.
    EXPECT_EQ(ConvertOk<int>("16777217"), 16777217);
    // One above 2 to the power of 53, the first whole number a double cannot hold, so a detour
    // through double would end in 992.
    EXPECT_EQ(ConvertOk<long long>("9007199254740993"), 9007199254740993LL);
}

TEST(EntityConverterTest, EnumerationsBooleansRecordsAndLists) {
    EXPECT_EQ(ConvertOk<Kind>("stone"), Kind::Stone);
    // Digits are taken as the member's value, not its name or its place in the list.
    EXPECT_EQ(ConvertOk<Kind>("2"), Kind::Stone);
    EXPECT_EQ(ConvertOk<Kind>(""), Kind::None);    // the member named none
    EXPECT_EQ(ConvertOk<Count>(""), Count::Zero);  // no such member: the value 0
    EXPECT_TRUE(ConvertOk<bool>(" TRUE "));
    EXPECT_FALSE(ConvertOk<bool>("false"));

    const auto amount = ConvertOk<Amount>("Wood:30");
    EXPECT_EQ(amount.Resource, Kind::Wood);
    EXPECT_EQ(amount.Value, 30);

    // The semicolon separates two steps, and the colon outside the brackets separates Change from
    // Cost; the parentheses around a record are optional. The first step has Change Wood 1 and
    // Cost Wood 20 and Stone 10, the second has Change Stone 2 and an empty Cost.
    const auto steps = ConvertOk<std::vector<Step>>("([Wood:1]:[Wood:20, Stone:10]); [Stone:2]:[]");
    ASSERT_EQ(steps.size(), 2u);
    ASSERT_EQ(steps[0].Cost.size(), 2u);
    EXPECT_EQ(steps[0].Cost[1].Resource, Kind::Stone);
    EXPECT_EQ(steps[0].Cost[1].Value, 10);
    EXPECT_EQ(steps[1].Change[0].Value, 2);
    EXPECT_TRUE(steps[1].Cost.empty());

    // Semicolon and comma both separate, the space after a separator is dropped, and an empty text
    // gives no parts instead of one empty part.
    EXPECT_EQ(EntityConverter::SplitList("a; b,c"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(EntityConverter::SplitList("").empty());
}

struct BadValueCase {
    const char* name;
    const char* text;
};

class BadValueTest : public testing::TestWithParam<BadValueCase> {};

TEST_P(BadValueTest, IsReportedWithItsPlaceAndGivesTheDefault) {
    Engine::LogCapture log;
    ImportContext context;
    const SheetParse::CellLocation location{"data/x.tsv", 4, 2, "Level"};
    Row row;
    // The same text is read as int and then as an enumeration and fails as both, one error each,
    // hence the count of 2.
    row.Level = EntityConverter::Convert<int>(GetParam().text, context, &location);
    row.Type = EntityConverter::Convert<Kind>(GetParam().text, context, &location);
    EXPECT_EQ(row.Level, 0);
    EXPECT_EQ(row.Type, Kind::None);
    EXPECT_EQ(context.ErrorCount(), 2);
    // Stops here if nothing was logged, since the next check reads the first entry.
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_NE(log.Entries()[0].Message.find("data/x.tsv: row 4, column 2 (Level): Cant convert"),
              std::string::npos)
        << log.Entries()[0].Message;
}

// 99999999999 consists of valid digits but does not fit an int; it has to fail instead of wrapping
// round to some other number.
INSTANTIATE_TEST_SUITE_P(Sheets, BadValueTest,
                         testing::Values(BadValueCase{"Word", "ten"}, BadValueCase{"TwoPoints", "1.2.3"},
                                         BadValueCase{"Overflow", "99999999999"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValuesImporterTest, HeaderOrderMissingColumnsAndUnknownColumns) {
    ImportContext context;
    // Header in another order than the fields.
    auto ordered = ValuesImporter::GetEntityListFromSheet<Row>(
        *Sheet("Rows", "Costs\tSpeed\tLevel\tTags\tType\nWood:5\t1,5\t2\ta; b,c\tStone"), context);
    ASSERT_EQ(ordered.size(), 1u);
    EXPECT_EQ(ordered[0].Type, Kind::Stone);
    EXPECT_EQ(ordered[0].Level, 2);
    EXPECT_FLOAT_EQ(ordered[0].Speed, 1.5f);
    EXPECT_EQ(ordered[0].Tags, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ordered[0].Costs[0].Value, 5);

    // A field missing from the header: the cells are read in field order.
    auto positional =
        ValuesImporter::GetEntityListFromSheet<Row>(*Sheet("Rows", "Kind\tLevel\nWood\t3\t0.5"), context);
    // Type is not in the header, so Wood, 3 and 0.5 go to Type, Level and Speed, the first three
    // of Fields(), although the header has just two columns.
    EXPECT_EQ(positional[0].Type, Kind::Wood);
    EXPECT_FLOAT_EQ(positional[0].Speed, 0.5f);

    // A column that names no field takes no cell: the next field reads that column's cell.
    auto shifted = ValuesImporter::GetEntityListFromSheet<Row>(
        *Sheet("Rows", "Type\tNote\tLevel\tSpeed\tTags\tCosts\nWood\t7\t8\t9"), context);
    // 7 stands under Note and 8 under Level, yet they end up in Level and Speed.
    EXPECT_EQ(shifted[0].Level, 7);
    EXPECT_FLOAT_EQ(shifted[0].Speed, 8);
    EXPECT_EQ(context.ErrorCount(), 0);  // lenient: no complaint
}

TEST(ValuesImporterTest, ValuesSheetStartsAtIndexZero) {
    ImportContext context;
    // The key gives the index. With keys from 1 the unused slot 0 is filled with 0, so the value
    // of key 2 stands at index 2 in both tables.
    EXPECT_EQ(ValuesImporter::GetValuesFromSheet(*Sheet("P", "key\tvalue\n1\t10\n2\t20\n3\t30"), context),
              (std::vector<float>{0, 10, 20, 30}));
    EXPECT_EQ(ValuesImporter::GetValuesFromSheet(*Sheet("P", "key\tvalue\n0\t10\n1\t20\n2\t30"), context),
              (std::vector<float>{10, 20, 30}));
}

// Correct sheets shared by the tests below, so that a strict case can swap in one bad sheet and
// keep the others good.
const char* const CONSTANTS = "key\tvalue\nLimit\t12\nEnabled\tTRUE\n";
const char* const ROWS = "Type\tLevel\tSpeed\tTags\tCosts\n# a comment row\nWood\t1\t2\t\tStone:3\n";
const char* const TIMING = "key\tvalue\nDelay\t0.25\nCount\t4\n";

TEST(ValuesImporterTest, FillsListsConstantsAndRecordsThenFinishesTheTarget) {
    const auto book = Book({{"Constants", CONSTANTS},
                            {"Rows", ROWS},
                            {"Prices", "key\tvalue\n1\t5\n2\t7.9"},
                            {"Timing", TIMING}});
    Asset asset;
    // Strict, so an error count of 0 shows that the sheets are complete and their headers fit.
    ImportContext context(true);
    // The result counts the sheets read: one for the constants and one each for Rows, Prices and
    // Timing.
    EXPECT_EQ(ValuesImporter::Import(asset, *book, context), 4);
    EXPECT_EQ(context.ErrorCount(), 0);
    EXPECT_EQ(asset.Limit, 12);
    EXPECT_TRUE(asset.Enabled);
    ASSERT_EQ(asset.Rows.size(), 1u);
    EXPECT_EQ(asset.Rows[0].Costs[0].Resource, Kind::Stone);
    // A plain int cell rounds instead: there 1,5 became 2, while here 7.9 becomes 7. Slot 0 is the
    // filler for keys that start at 1.
    EXPECT_EQ(asset.Prices, (std::vector<int>{0, 5, 7}));  // values truncated toward zero
    EXPECT_FLOAT_EQ(asset.Timing.Delay, 0.25f);
    EXPECT_EQ(asset.Timing.Count, 4);
    EXPECT_EQ(asset.parsed, 1);
}

TEST(ValuesImporterTest, OneSheetDoesNotFinishTheTarget) {
    Asset asset;
    ImportContext context;
    EXPECT_EQ(ValuesImporter::Import(asset, *Book({{"Rows", ROWS}}), context), 1);
    // An import that read a single sheet leaves OnParsed uncalled, so a caller that needs it then
    // has to call it.
    EXPECT_EQ(asset.parsed, 0);
    EXPECT_EQ(asset.Limit, 0);  // no constants sheet: untouched
}

struct StrictCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> sheets;
    // A part of the expected message, not the whole of it.
    const char* message;
};

class StrictImportTest : public testing::TestWithParam<StrictCase> {};

TEST_P(StrictImportTest, BadTablesFailWithTheirPlace) {
    const auto book = Book(GetParam().sheets);
    Engine::LogCapture log;
    Asset asset;
    ImportContext context(true);
    ValuesImporter::Import(asset, *book, context);
    EXPECT_GE(context.ErrorCount(), 1);
    bool found = false;
    // An import may log several messages, so the entries are searched through and not just the
    // first is compared.
    for (const auto& entry : log.Entries()) {
        found = found || entry.Message.find(GetParam().message) != std::string::npos;
    }
    EXPECT_TRUE(found) << "expected a message containing: " << GetParam().message;
}

// Rows and columns in these messages count from 1, and skipped comment lines count too. In
// DuplicateKey the header is row 1, Wood row 2, the # line row 3 and wood row 4. Keys are compared
// after conversion: Wood and wood both become Kind 1, hence "duplicate key 1". A missing column
// has no column number to show, so that message gives the header row alone.
INSTANTIATE_TEST_SUITE_P(
    Sheets, StrictImportTest,
    testing::Values(
        StrictCase{
            "MissingListSheet", {{"Constants", CONSTANTS}, {"Timing", TIMING}}, "missing sheet \"Rows\""},
        StrictCase{
            "MissingRecordSheet", {{"Constants", CONSTANTS}, {"Rows", ROWS}}, "missing sheet \"Timing\""},
        StrictCase{"MissingConstants", {{"Rows", ROWS}, {"Timing", TIMING}}, "missing sheet \"Constants\""},
        StrictCase{"MissingConstant",
                   {{"Constants", "key\tvalue\nLimit\t3"}, {"Rows", ROWS}, {"Timing", TIMING}},
                   "missing constant Enabled"},
        StrictCase{"UnknownConstant",
                   {{"Constants", "key\tvalue\nLimit\t3\nEnabled\t1\nLimmit\t4"},
                    {"Rows", ROWS},
                    {"Timing", TIMING}},
                   "sheets/Constants.tsv: row 4, column 2 (Limmit): Asset has no constant Limmit"},
        StrictCase{"MissingColumn",
                   {{"Constants", CONSTANTS},
                    {"Rows", "Type\tLevel\tSpeed\tCosts\nWood\t1\t2\t"},
                    {"Timing", TIMING}},
                   "sheets/Rows.tsv: row 1 (Tags): missing column Tags of Row"},
        StrictCase{"ColumnNamingNoField",
                   {{"Constants", CONSTANTS},
                    {"Rows", "Type\tLevel\tNote\tSpeed\tTags\tCosts\nWood\t1\tx\t2\t\t"},
                    {"Timing", TIMING}},
                   "sheets/Rows.tsv: row 1, column 3 (Note): column Note names no field of Row"},
        StrictCase{"UnconvertibleValue",
                   {{"Constants", CONSTANTS},
                    {"Rows", "Type\tLevel\tSpeed\tTags\tCosts\nWood\tten\t2\t\t"},
                    {"Timing", TIMING}},
                   "sheets/Rows.tsv: row 2, column 2 (Level): Cant convert ten to int"},
        StrictCase{"DuplicateKey",
                   {{"Constants", CONSTANTS},
                    {"Rows", "Type\tLevel\tSpeed\tTags\tCosts\nWood\t1\t2\t\t\n#\nwood\t2\t2\t\t"},
                    {"Timing", TIMING}},
                   "sheets/Rows.tsv: row 4, column 1 (Type): duplicate key 1 of Row (first at row 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ValuesImporterTest, LocalizationRowsTakeTwoTextsAndAreNormalised) {
    const auto book =
        Book({{"Localization", "Token\tTranslations\tEn\nHello\t\tHi\nempty\nRate_Title\tОценить\tRate\n"}});
    GeneralTools::Localization::LocalizationsContainer container;
    ImportContext context(true);
    ValuesImporter::Import(container, *book, context);
    EXPECT_EQ(context.ErrorCount(), 0);
    // The book has one sheet, which does not trigger OnParsed, so the normalising step is called
    // by hand.
    container.OnParsed();
    ASSERT_EQ(container.Localization.size(), 3u);
    EXPECT_EQ(container.Localization[0].Token, "hello");
    // The token is put in lower case and also replaces the empty first text; Hi keeps its capital.
    EXPECT_EQ(container.Localization[0].Translations, (std::vector<std::string>{"hello", "Hi"}));
    // This row ends after its token. Both texts are still there, as empty strings, and here the
    // token does not stand in for the first one.
    EXPECT_EQ(container.Localization[1].Translations, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(container.Localization[2].Translations[0], "Оценить");
}

}  // namespace
