#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace Frontier {

// Near-identical templates authored once: a base template with placeholders and a table with one row per
// variant. The asset build writes each variant as a template of its own, named by its row.
//
// The table is a tab-separated sheet (comment rows and "#" columns as in the balance sheets) whose header
// names the placeholders; the column "name" is required and names the variant's template file. In the base,
// a JSON string that is exactly "{column}" becomes the row's cell read as JSON (a number, an array such as
// [0.15, 0.3, 0.15], true, false), or as text when it is not JSON ("Cylinder"); "{column}" inside a longer
// string is replaced by the cell's text. Every placeholder needs its column and every column must be used,
// so a typo on either side is caught.
class TemplateVariants {
public:
    struct Variant {
        std::string Name;
        Engine::Json Tree;
    };

    static constexpr const char* NAME_COLUMN = "name";

    // The variants in table order. Errors throw Engine::DataError naming the file and, for the table, the
    // line: "ResourceView.tsv:4: 5 cells, the header has 6".
    static std::vector<Variant> Expand(std::string_view baseText, const std::string& baseFile,
                                       const std::string& tableText, const std::string& tableFile);
};

}  // namespace Frontier
