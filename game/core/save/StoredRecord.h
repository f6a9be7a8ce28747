#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Game::Scripts {

// The one way the saved game and the settings are read from the preferences store, and the one way an
// unreadable text is refused: reported once and moved to "<key>_unreadable" (or a numbered key beside it
// when that one is taken, so an earlier kept text is never overwritten), so the game goes on with fresh
// values, nothing of the text is lost and the next start does not meet it again.
class StoredRecord {
public:
    enum class Result { Absent, Read, Refused };

    // Reads the text under key with read, which throws on anything it cannot take: a text that is not
    // JSON, a number beyond its field's range, a wrong shape, an empty entry. Every failure, of whatever
    // kind, refuses the text. what names the record in the message ("The saved game"), instead says what
    // the game does then ("starting a new game").
    static Result Read(std::string_view key, std::string_view what, std::string_view instead,
                       const std::function<void(const std::string& text)>& read);
};

}  // namespace Game::Scripts
