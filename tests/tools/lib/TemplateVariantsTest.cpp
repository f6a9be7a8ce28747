/*
 * Checks how a base template and a tab-separated table expand into one filled JSON tree per row.
 * The first test follows two good rows through the placeholders; the table of bad inputs after it
 * pins the start of each error, which names the file at fault and, for faults in the table, the
 * line.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/lib/TemplateVariants.h"

using Engine::Json;
using Frontier::TemplateVariants;

namespace {

const char* BASE = R"({
  "name": "Item-{name}",
  "components": [{"type": "Item", "fields": {"_kind": "{kind}", "_label": "{name} x{kind}"}}],
  "children": [{"name": "Body", "transform": {"scale": "{scale}"},
                "components": [{"type": "Mesh", "fields": {"_mesh": "{mesh}"}}]}]
})";

// Comment rows and "#" columns are left out; a blank line is no variant.
const char* TABLE =
    "name\tkind\t#note\tscale\tmesh\n"
    "# the light ones first\n"
    "Wood\t2\tlight\t[0.15, 0.3, 0.15]\tCylinder\n"
    "\n"
    "Stone\t3\theavy\t[0.25, 0.25, 0.25]\tRock\n";

}  // namespace

TEST(TemplateVariantsTest, EachRowFillsTheBaseWithItsCellsInTableOrder) {
    const auto variants = TemplateVariants::Expand(BASE, "Item.json", TABLE, "Item.tsv");
    // Five lines of table give two variants: the header, the "#" row and the blank line make none.
    // The asserted size also guards the indexing below.
    ASSERT_EQ(variants.size(), 2u);
    EXPECT_EQ(variants[0].Name, "Wood");
    EXPECT_EQ(variants[1].Name, "Stone");

    const Json& wood = variants[0].Tree;
    EXPECT_EQ(wood["name"], "Item-Wood");
    // A whole-string placeholder takes the cell's JSON value; inside a longer string, its text.
    EXPECT_EQ(wood["components"][0]["fields"]["_kind"], 2);
    EXPECT_EQ(wood["components"][0]["fields"]["_label"], "Wood x2");
    // The cell is read as JSON, so the scale arrives as an array of three numbers. "Cylinder" is
    // not valid JSON and stays a string.
    EXPECT_EQ(wood["children"][0]["transform"]["scale"], Json::parse("[0.15, 0.3, 0.15]"));
    EXPECT_EQ(wood["children"][0]["components"][0]["fields"]["_mesh"], "Cylinder");
    EXPECT_EQ(variants[1].Tree["children"][0]["components"][0]["fields"]["_mesh"], "Rock");
}

struct BadVariantsCase {
    const char* Name;
    const char* Base;
    const char* Table;
    const char* Message;  // the error starts with it
};

class TemplateVariantsErrorTest : public testing::TestWithParam<BadVariantsCase> {};

TEST_P(TemplateVariantsErrorTest, NamesTheFileLineAndReason) {
    try {
        // Returning normally is a failure too, reported by FAIL on the next line. An exception of
        // another type is not caught here, and the test framework reports it as a failure.
        TemplateVariants::Expand(GetParam().Base, "Item.json", GetParam().Table, "Item.tsv");
        FAIL() << "expanded bad variants";
    } catch (const Engine::DataError& error) {
        // Searching backwards from position 0 can match nowhere but at the start, so this is a
        // prefix test: the message may go on after the expected text.
        EXPECT_EQ(std::string(error.what()).rfind(GetParam().Message, 0), 0u) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, TemplateVariantsErrorTest,
    testing::Values(BadVariantsCase{"BaseNotJson", "{\"name\": ", "name\nA\n",
                                    "Item.json: not a JSON object"},
                    BadVariantsCase{"NoNameColumn", R"({"name": "{kind}"})", "kind\n2\n",
                                    "Item.tsv:1: no \"name\" column"},
                    BadVariantsCase{"ColumnTwice", R"({"name": "{name}"})", "name\tname\nA\tB\n",
                                    "Item.tsv:1: column \"name\" appears twice"},
                    BadVariantsCase{"PlaceholderWithoutColumn", R"({"name": "{name}", "layer": "{layer}"})",
                                    "name\nA\n", "Item.json: placeholder {layer} has no column in Item.tsv"},
                    BadVariantsCase{"ColumnUsedNowhere", R"({"name": "{name}"})", "name\tlayr\nA\t2\n",
                                    "Item.tsv:1: column \"layr\" is used nowhere in Item.json"},
                    BadVariantsCase{"MissingCell", R"({"name": "{name}", "layer": "{layer}"})",
                                    "name\tlayer\nA\t1\nB\n", "Item.tsv:3: 1 cells, the header has 2"},
                    BadVariantsCase{"NameTwice", R"({"name": "{name}"})", "name\nA\nA\n",
                                    "Item.tsv:3: variant \"A\" appears twice"},
                    BadVariantsCase{"NameLeavesTheFolder", R"({"name": "{name}"})", "name\n../A\n",
                                    "Item.tsv:2: \"../A\" is no template file name"}),
    [](const testing::TestParamInfo<BadVariantsCase>& info) { return std::string(info.param.Name); });
