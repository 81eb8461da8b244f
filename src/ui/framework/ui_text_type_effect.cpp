/*
 * Shows a text as growing prefixes, one per interval, from a sequence that a new text stops first.
 */
#include "ui/framework/ui_text_type_effect.h"

#include "engine/templates/template_binder.h"
#include "engine/widgets/label.h"

namespace pallidora {
namespace {

bool ContinuesUtf8Character(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

PALLIDORA_COMPONENT(UITextTypeEffect);

void UITextTypeEffect::Bind(TemplateBinder& bind) { bind.Value("type-interval", typeInterval); }

void UITextTypeEffect::StartType(std::string content) {
  SetText("");
  Run(Type(std::move(content)));
}

void UITextTypeEffect::SetText(std::string_view content) {
  StopAllSequences();
  Get<Label>().SetText(content);
}

Sequence UITextTypeEffect::Type(std::string story) {
  for (size_t length = 1; length <= story.size(); ++length) {
    // A prefix that would split a character is skipped: "é" takes two bytes, so it appears at
    // length 2. At the full length the terminating null is read, which lets the whole text
    // through.
    if (ContinuesUtf8Character(story[length])) continue;
    Get<Label>().SetText(story.substr(0, length));
    co_await Seconds(typeInterval);
  }
}

}  // namespace pallidora
