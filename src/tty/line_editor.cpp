// SPDX-FileCopyrightText: 2026 The El Velmarok developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tty/line_editor.h"

#include "core/text.h"
#include "tty/keys.h"

namespace vk::tty {

// Appends the new bytes to pending_ and consumes them from the front, stopping at an incomplete
// escape sequence or UTF-8 character, which stays in pending_ for the next call. For example,
// "\x1b[" alone leaves both bytes waiting, because escapeLength("[") is 0. Once `eof` is set, no
// further bytes are consumed.
void LineEditor::feed(std::string_view bytes, std::vector<std::string> &lines, bool &eof) {
  pending_.append(bytes);
  size_t i = 0;
  while (i < pending_.size() && !eof) {
    const auto c = static_cast<unsigned char>(pending_[i]);
    if (c == 0x1b) {
      // Measures the sequence after the ESC. Zero means more bytes are needed, not that the
      // sequence is invalid.
      const size_t len = escapeLength(std::string_view(pending_).substr(i + 1));
      if (len == 0) break; // the rest is still to come
      // The whole sequence is consumed even when escapeChord names no key; key() then ignores the
      // empty chord.
      key(escapeChord(std::string_view(pending_).substr(i + 1, len)), lines, eof);
      i += 1 + len;
      continue;
    }
    // Control bytes map to Emacs-style keys: Ctrl+A Home, Ctrl+E End, Ctrl+B Left, Ctrl+F Right,
    // Ctrl+P Up, Ctrl+N Down, with Ctrl+H (8) and DEL both meaning Backspace. Any other control
    // byte becomes an empty chord and is dropped.
    if (c < 0x20 || c == 0x7f) {
      const char *chord = c == '\r' || c == '\n' ? "Return"
                          : c == 0x7f || c == 8  ? "Backspace"
                          : c == 1               ? "Home"
                          : c == 5               ? "End"
                          : c == 2               ? "Left"
                          : c == 6               ? "Right"
                          : c == 16              ? "Up"
                          : c == 14              ? "Down"
                          : c == 4               ? "Ctrl+D"
                          : c == 11              ? "Ctrl+K"
                          : c == 21              ? "Ctrl+U"
                                                 : "";
      // "\r\n" is one Enter.
      if (c == '\n' && i > 0 && pending_[i - 1] == '\r') chord = "";
      key(chord, lines, eof);
      ++i;
      continue;
    }
    // utf8SequenceAt returns 0 for a byte that does not start a valid character, or for one whose
    // remaining bytes have not yet arrived.
    char32_t cp = 0;
    const size_t len = text::utf8SequenceAt(pending_, i, cp);
    if (len == 0) {
      // The length the lead byte promises: 0xE2 needs 3 bytes, so with only 2 left the loop waits
      // for more input.
      const size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      if (i + need > pending_.size()) break; // a character cut in two
      ++i;                                   // a byte that starts nothing
      continue;
    }
    // Code points 0x80 to 0x9F, the C1 controls, fall through both branches and are skipped
    // without being inserted.
    if (cp >= 0xA0)
      insert(cp);
    else if (cp < 0x80)
      insert(cp);
    i += len;
  }
  // Only the consumed prefix is removed, so a partial sequence is kept at the front for the next
  // feed.
  pending_.erase(0, i);
}

void LineEditor::insert(char32_t c) {
  // Inserts at the cursor and moves the cursor past the new character.
  line_.insert(cursor_++, 1, c);
  // Typing puts the editor back on the new line, so the next Up starts again from the newest
  // history entry.
  recalled_ = history.size();
}

void LineEditor::key(const std::string &chord, std::vector<std::string> &lines, bool &eof) {
  if (chord == "Return") {
    const std::string done = text::encode(line_);
    // Empty lines and a repeat of the newest entry stay out of history, but an empty line is still
    // delivered to `lines`.
    if (!done.empty() && (history.empty() || history.back() != done)) history.push_back(done);
    lines.push_back(done);
    line_.clear();
    draft_.clear();
    cursor_ = 0;
    recalled_ = history.size();
  } else if (chord == "Backspace") {
    if (cursor_ > 0) line_.erase(--cursor_, 1);
  } else if (chord == "Del" || chord == "Ctrl+D") {
    // Ctrl+D ends input only on an empty line. Otherwise it deletes the character under the
    // cursor, as Del does.
    if (chord == "Ctrl+D" && line_.empty()) eof = true;
    if (cursor_ < line_.size()) line_.erase(cursor_, 1);
  } else if (chord == "Left") {
    if (cursor_ > 0) --cursor_;
  } else if (chord == "Right") {
    if (cursor_ < line_.size()) ++cursor_;
  } else if (chord == "Home") {
    cursor_ = 0;
  } else if (chord == "End") {
    cursor_ = line_.size();
  } else if (chord == "Ctrl+U") {
    // Ctrl+U deletes from the line's start to the cursor, and Ctrl+K deletes from the cursor to
    // the end.
    line_.erase(0, cursor_);
    cursor_ = 0;
  } else if (chord == "Ctrl+K") {
    line_.erase(cursor_);
  } else if (chord == "Up" || chord == "Down") {
    // history is public and may shrink from outside, so recalled_ is clamped before it is used as
    // an index.
    if (recalled_ > history.size()) recalled_ = history.size();
    // Leaving the new line saves it, so Down can bring it back. For example, with history
    // {"a","b"} and "c" typed, Up shows "b" and keeps "c" in draft_; Down then restores "c".
    if (recalled_ == history.size()) draft_ = line_;
    if (chord == "Up" && recalled_ > 0)
      --recalled_;
    else if (chord == "Down" && recalled_ < history.size())
      ++recalled_;
    else
      return;
    line_ = recalled_ == history.size() ? draft_ : text::decode(history[recalled_]);
    cursor_ = line_.size();
  }
  // Any other key, a sequence that names nothing among them, is dropped.
}

std::string LineEditor::text() const { return text::encode(line_); }

std::string LineEditor::render() const {
  // "\r" returns to column 0 and ESC [K clears whatever the previous drawing left past the new
  // text.
  std::string out = "\r" + prompt_ + text::encode(line_) + "\x1b[K";
  // Moves the cursor left by the number of code points after it: "abc" with the cursor at 1
  // appends "\x1b[2D".
  if (cursor_ < line_.size()) out += "\x1b[" + std::to_string(line_.size() - cursor_) + "D";
  return out;
}

} // namespace vk::tty
