#include "fairrandom/random_holder.h"

#include "fairrandom/manager.h"
#include "platform/core/log.h"
#include "platform/ui/phrase_label.h"
#include "platform/ui/text.h"

namespace Loot {

using namespace Platform;

void RandomHolder::Start() { Gather(); }

void RandomHolder::Gather() {
    gathered_ = true;
    values.clear();
    for (const ObjectRef& child : gameObject().children())
        if (GameObject* o = child.Get()) values.emplace_back(o->GetComponent<FairRandom::Data>());
}

void RandomHolder::Select() {
    // A holder asked between its scene's load and its first frame has not gathered yet.
    if (!gathered_) Gather();
    FairRandom::Manager* picker = FairRandom::Manager::Instance();
    if (!picker) {
        Log::Error("RandomHolder on " + gameObject().name() + " finds no picker manager");
        return;
    }
    const FairRandom::PickResult result = picker->PickFair(values, 1, 1);
    if (!result.ok()) {
        Log::Error(result.error);
        return;
    }
    if (result.picked.empty()) return;
    Log::Info(result.picked.front()->ID);
    Text* text = resultText.Get();
    if (!text) return;
    // A result text that follows the language shows the ID as a phrase.
    if (PhraseLabel* label = text->GetComponent<PhraseLabel>())
        label->SetPhrase(result.picked.front()->ID);
    else
        text->text = result.picked.front()->ID;
}

}  // namespace Loot
