/*
 * Checks small helpers for lists, enumerations and log texts against results written out by hand.
 * The tests share no data, so each builds its own input and can run alone. Much of the checking is
 * about edges: empty lists, ranges at the end of the source, null elements and texts that could
 * pass for collections.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "framework/tools/CollectionExtensions.h"
#include "framework/tools/EnumTools.h"
#include "framework/tools/LogTools.h"

namespace CollectionTestTypes {
// Declared out of order, with a gap, to show the sorting.
enum class Resource { Stone = 2, None = 0, Wood = 1, Iron = 5 };
FRONTIER_ENUM(Resource, {Resource::Stone, "Stone"}, {Resource::None, "None"}, {Resource::Wood, "Wood"},
              {Resource::Iron, "Iron"})
}  // namespace CollectionTestTypes

namespace {

using CollectionTestTypes::Resource;
using GeneralTools::Tools::CollectionExtensions;
using GeneralTools::Tools::EnumTools;
using GeneralTools::Tools::LogTools;

TEST(CollectionExtensionsTest, EndsOfEmptyListsAreEmptyValues) {
    std::vector<std::shared_ptr<int>> empty;
    // An empty list gives a null pointer here instead of failing, and so does taking its first
    // element out.
    EXPECT_EQ(CollectionExtensions::FirstValue(empty), nullptr);
    EXPECT_EQ(CollectionExtensions::PopFirst(empty), nullptr);
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(CollectionExtensions::LastValue(list), 3);
    // Returns the first element and also removes it, so the list is shorter from here on.
    EXPECT_EQ(CollectionExtensions::PopFirst(list), 1);
    EXPECT_EQ(list, (std::vector<int>{2, 3}));
    EXPECT_EQ(CollectionExtensions::Inverted(list), (std::vector<int>{3, 2}));
}

TEST(CollectionExtensionsTest, CopyOfARangeMustLieInsideTheSource) {
    const std::vector<int> array{1, 2, 3, 4};
    EXPECT_EQ(CollectionExtensions::Copy(array, 1, 2), (std::vector<int>{2, 3}));
    // A start equal to the size is allowed as long as nothing is copied; below, 3 + 2 = 5 passes
    // the size of 4 and throws.
    EXPECT_EQ(CollectionExtensions::Copy(array, 4, 0), std::vector<int>{});
    EXPECT_THROW(CollectionExtensions::Copy(array, 3, 2), std::out_of_range);
    EXPECT_THROW(CollectionExtensions::Copy(array, -1, 1), std::out_of_range);
}

TEST(EnumToolsTest, ValuesInAscendingOrder) {
    EXPECT_EQ(EnumTools::GetValues<Resource>(),
              (std::vector<Resource>{Resource::None, Resource::Wood, Resource::Stone, Resource::Iron}));
    // Passing true leaves None out.
    EXPECT_EQ(EnumTools::GetValues<Resource>(true),
              (std::vector<Resource>{Resource::Wood, Resource::Stone, Resource::Iron}));
}

TEST(LogToolsTest, CollectionTexts) {
    EXPECT_EQ(LogTools::ParseIfEnumerable(std::vector<int>{}, true), "Empty vector of int");
    EXPECT_EQ(LogTools::ParseIfEnumerable(std::vector<int>{1, 2}, true), "vector of int: {1, 2}");
    EXPECT_EQ(LogTools::ParseIfEnumerable(std::vector<int>{1, 2}, false), "{1, 2}");
    // Null elements are skipped and the others are printed by the value they point to, so a list
    // with nothing but nulls reads as empty.
    const std::vector<std::shared_ptr<int>> withNull{nullptr, std::make_shared<int>(4)};
    EXPECT_EQ(LogTools::ToCollectionString(withNull, false), "{4}");
    EXPECT_EQ(LogTools::ParseIfEnumerable(std::vector<std::shared_ptr<int>>{nullptr}, false),
              "Empty vector of shared_ptr");
    EXPECT_EQ(LogTools::ParseIfEnumerable(std::string("text"), true), "text") << "a text is not a collection";
    EXPECT_EQ(LogTools::ParseIfEnumerable(12, true), "12");
}

}  // namespace
