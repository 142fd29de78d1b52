/*
 * Copies a phrase's localized text into a Text component, at once when attached or changed and
 * later whenever the localization's change counter moves.
 */
#include "platform/ui/phrase_label.h"

#include "platform/localization/localization.h"
#include "platform/ui/text.h"

namespace Platform {

PhraseLabel& PhraseLabel::Attach(Text& text, std::string phrase) {
    if (phrase.empty()) phrase = text.text;
    PhraseLabel& label = text.gameObject().AddComponent<PhraseLabel>([&](PhraseLabel& l) {
        l.phrase = std::move(phrase);
        l.text = &text;
    });
    label.Refresh();
    return label;
}

void PhraseLabel::SetPhrase(std::string newPhrase) {
    phrase = std::move(newPhrase);
    Refresh();
}

void PhraseLabel::Refresh() {
    // Recorded before the target check, so LateUpdate does not search again each frame when there
    // is no text to write.
    writtenAt_ = Localization::ChangeCount();
    Text* target = text ? text.Get() : GetComponent<Text>();
    if (!target) return;
    std::string shown = Localization::GetText(phrase);
    if (target->text != shown) target->text = std::move(shown);
}

void PhraseLabel::LateUpdate() {
    if (writtenAt_ != Localization::ChangeCount()) Refresh();
}

}  // namespace Platform
