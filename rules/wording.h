// The game's words in the player's language: the hook the rules speak through, and English.
#pragma once

#include <initializer_list>
#include <string>

namespace rules {

// Turns an English text of the game into the player's language. The texts are written as
// translate(context, source) calls, so that the translators' tools find them in the rules
// too; `count` >= 0 chooses a plural form and stands for "%n".
class Wording {
public:
    virtual ~Wording() = default;
    virtual std::string translate(const char* context, const char* source,
                                  const char* disambiguation = nullptr, int count = -1) const = 0;
};

// The texts as written, with "(s)" made plain English: "%n second(s)" reads "1 second" and
// "2 seconds".
const Wording& englishWording();

// `text` with "%1", "%2" ... replaced by the arguments in order; a "%" before anything else
// stays as it is. Each argument is put in once, so a "%1" inside one is never replaced.
std::string filledIn(const std::string& text, std::initializer_list<std::string> arguments);

}  // namespace rules
