/*
 * Edits one line held as UTF-32, so the caret, the limit and erasing count code points, while text
 * enters and leaves as UTF-8. A press or focus() registers the field with the app's input, which
 * then feeds it text and keys until the focus is lost. Edits by the player raise changed, while
 * setText does not. Caret moves go through moveCaret, which also drops the selection.
 */
#include "ui/input_field.h"

#include "engine/app.h"
#include "engine/draw/painter.h"
#include "platform/graphemes.h"
#include "platform/text.h"

namespace tallowby {
namespace {

constexpr float kPadding = 18;
constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1.0;
/// More characters than the widest field can show.
constexpr std::size_t kWindow = 64;
constexpr TextStyle kTyped{.size = 28, .color = theme::kInk, .align = Align::Left};
constexpr TextStyle kHint{.size = 26, .color = rgb(0x7c8bb8), .weight = Weight::Bold, .align = Align::Left};

}  // namespace

InputField::InputField(const Place& place, std::string placeholder)
    : Panel(place, theme::kField), placeholder_(std::move(placeholder)) {
    setBlocksPointer(true);
}

std::string InputField::text() const {
    return encodeUtf8(characters_);
}

void InputField::setText(std::string_view text) {
    characters_ = decodeUtf8(text);
    // The cut falls between graphemes, so the text may end up shorter than the limit.
    characters_.resize(wholeGraphemesWithin(characters_, maxLength_));
    moveCaret(characters_.size());
}

void InputField::setMaxLength(std::size_t characters) {
    maxLength_ = characters;
    // Cuts a text that is already too long, and puts the caret at the end.
    setText(text());
}

void InputField::setInteractable(bool interactable) {
    interactable_ = interactable;
    setGreyed(!interactable);
    if (!interactable && focused_) app().input().clearFocus();
}

void InputField::focus() {
    if (!interactable_) return;
    app().input().focus(*this, *this);
    moveCaret(characters_.size());
    // Must follow moveCaret, which clears the selection. If the field was focused already, nothing
    // is selected and the caret just goes to the end.
    allSelected_ = !std::exchange(focused_, true);
}

void InputField::onFocusLost() {
    focused_ = allSelected_ = false;
    if (isShown()) editEnded.raise();
}

void InputField::onHide() {
    if (focused_) app().input().clearFocus();
}

void InputField::onText(std::string_view text) {
    std::u32string typed = decodeUtf8(text);
    std::erase_if(typed, isControlCharacter);
    // The selection goes first, so that it takes up no room: with a limit of 10 and 8 characters
    // left, 2 more fit. The std::min below keeps that subtraction from wrapping round.
    const bool erased = eraseSelection();
    // Whole graphemes only, so that what does not fit is left out whole: no accent without its
    // letter, no part of an emoji sequence or flag.
    typed.resize(wholeGraphemesWithin(typed, maxLength_ - std::min(maxLength_, characters_.size())));
    characters_.insert(caret_, typed);
    caret_ += typed.size();
    if (erased || !typed.empty()) changed.raise();
}

void InputField::onKey(EditKey key) {
    switch (key) {
        case EditKey::Backspace:
            if (eraseSelection()) return changed.raise();
            if (caret_ > 0) erase(--caret_);
            return;
        case EditKey::Delete:
            if (eraseSelection()) return changed.raise();
            if (caret_ < characters_.size()) erase(caret_);
            return;
        // At 0, caret_ - 1 would wrap to a huge number, which moveCaret would clamp to the end of
        // the text.
        case EditKey::Left: return moveCaret(caret_ > 0 ? caret_ - 1 : 0);
        case EditKey::Right: return moveCaret(caret_ + 1);
        case EditKey::Home: return moveCaret(0);
        case EditKey::End: return moveCaret(characters_.size());
        case EditKey::SelectAll: allSelected_ = true; return;
        // The focus goes first, so that editEnded comes before submitted.
        case EditKey::Enter: app().input().clearFocus(); return submitted.raise();
    }
}

bool InputField::eraseSelection() {
    if (!allSelected_) return false;
    setText({});
    return true;
}

void InputField::erase(std::size_t at) {
    characters_.erase(at, 1);
    changed.raise();
}

void InputField::moveCaret(std::size_t to) {
    caret_ = std::min(to, characters_.size());
    allSelected_ = false;
}

void InputField::draw(Painter& painter) const {
    Panel::draw(painter);
    const Rect inner{localRect().origin + Vec2{kPadding, 10}, size() - Vec2{2 * kPadding, 20}};
    if (characters_.empty()) painter.text(placeholder_, kHint, inner);
    if (!focused_) return painter.text(text(), kTyped, inner);

    // While editing, the line slides to keep the caret in sight instead of shrinking.
    const std::size_t first = caret_ > kWindow ? caret_ - kWindow : 0;
    // With the caret at 100, first is 36 and the line holds characters 36 to 163, so a long text
    // costs no more to lay out than a short one.
    const std::string line = encodeUtf8(characters_.substr(first, 2 * kWindow));
    const float caretX = painter.caretOffset(line, caret_ - first, kTyped);
    // Nothing shifts while the caret fits. At a caretX of 320 in a width of 300, the line moves 23
    // to the left, which puts the caret's right edge on the field's inner edge.
    const Vec2 start = inner.origin - Vec2{std::max(0.f, caretX + kCaretWidth - inner.size.x), 0};
    DrawState clipped = painter.state();
    clipped.clip = clipped.clip.intersection(clipped.toPixels.bounds(inner));
    painter.setState(clipped);
    if (allSelected_) painter.fill({start, {painter.textWidth(line, kTyped), inner.size.y}}, theme::kSky);
    painter.text(line, kTyped, {start, {0, inner.size.y}});
    if (std::fmod(frameTime().real, kBlinkSeconds) < kBlinkSeconds * 0.6) {
        painter.fill({start + Vec2{caretX, 0}, {kCaretWidth, inner.size.y}}, theme::kInk);
    }
}

}  // namespace tallowby
