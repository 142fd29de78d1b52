/*
 * Hides every listed character first, then with a chance of 0.3 shows one of them; an empty list
 * shows nothing.
 */
#include "shell/random_show_character.h"

#include "platform/core/random.h"

namespace Shell {

using namespace Platform;

void RandomShowCharacter::Start() {
    for (const ObjectRef& character : characters)
        if (GameObject* o = character.Get()) o->SetActive(false);
    if (Random::Value() < 0.3f && !characters.empty())
        if (GameObject* o = characters[std::size_t(Random::Range(0, int(characters.size())))].Get())
            o->SetActive(true);
}

}  // namespace Shell
