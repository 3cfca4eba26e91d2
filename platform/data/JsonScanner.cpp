/*
 * Walks JSON text once from front to back, checking the grammar and handing each key and value to
 * a Listener. Run alternates between Value, which reads a value or opens an object or array, and
 * AfterValue, which takes the comma or the closing bracket. They share the position at_, the stack
 * open_ of unclosed brackets and buffer_, which holds the last decoded string. A false from a step
 * or from the listener ends the scan, so a listener may already have received part of a text that
 * is then refused.
 */
#include "platform/data/JsonScanner.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace rs {

namespace {

// The state of one pass. at_ never goes beyond the end of text_: past it, substr would throw and
// text_.size() - at_ would wrap round to a huge number.
class Scan {
public:
    // Keeps a view and a reference, so text and listener must outlive the pass. Nothing sets at_
    // back, so an object serves one Run.
    Scan(std::string_view text, JsonScanner::Listener& listener) : text_(text), listener_(listener) {}

    bool Run() {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") {
            at_ = 3;
        }
        // Iterative, so deeply nested text cannot exhaust the stack.
        bool needValue = true;
        // For "[1,2]": Value opens the array, Value reads 1, AfterValue takes the comma and asks
        // for a value, Value reads 2, AfterValue takes the bracket and empties open_, which ends
        // the loop.
        while (needValue || !open_.empty()) {
            SkipSpace();
            if (!(needValue ? Value(needValue) : AfterValue(needValue))) {
                return false;
            }
        }
        SkipSpace();
        // Anything but white space after the value fails, so "1 2" is refused.
        return at_ == text_.size();
    }

private:
    enum class Open : uint8_t { Array, Object };

    bool AtEnd() const { return at_ >= text_.size(); }
    // The end reads as a zero character, which starts no JSON token, so callers need no end check
    // of their own before comparing.
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    void SkipSpace() {
        while (!AtEnd()) {
            const char c = text_[at_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
                return;
            }
            ++at_;
        }
    }

    // One value, or the opening of an object or array; needValue tells whether one must follow.
    bool Value(bool& needValue) {
        // Stays false after a scalar or an empty object or array; a bracket with content sets it
        // again.
        needValue = false;
        switch (Peek()) {
            case '{':
                ++at_;
                if (!listener_.BeginObject()) {
                    return false;
                }
                // The empty object is closed here and never reaches open_. Key can therefore
                // insist on a quote, which is what refuses the trailing comma in {"a":1,}.
                SkipSpace();
                if (Peek() == '}') {
                    ++at_;
                    return listener_.EndObject();
                }
                open_.push_back(Open::Object);
                needValue = true;
                // The first key is read at once, so the next call of Value starts behind the
                // colon.
                return Key();
            case '[':
                ++at_;
                if (!listener_.BeginArray()) {
                    return false;
                }
                SkipSpace();
                if (Peek() == ']') {
                    ++at_;
                    return listener_.EndArray();
                }
                open_.push_back(Open::Array);
                needValue = true;
                return true;
            case '"':
                // The listener may move the text out of buffer_, as String clears it before the
                // next use.
                return String() && listener_.Text(buffer_);
            case 't':
                return Literal("true") && listener_.Bool(true);
            case 'f':
                return Literal("false") && listener_.Bool(false);
            case 'n':
                return Literal("null") && listener_.Null();
            default:
                // The end of the text and stray characters land here too, and Number refuses them.
                return Number();
        }
    }
    // A member's key and its colon.
    bool Key() {
        SkipSpace();
        if (Peek() != '"' || !String() || !listener_.Key(buffer_)) {
            return false;
        }
        SkipSpace();
        if (Peek() != ':') {
            return false;
        }
        ++at_;
        return true;
    }
    // After a value inside the innermost open object or array: a comma before the next, or its close.
    bool AfterValue(bool& needValue) {
        // Run calls this only while open_ holds something, so back() is valid.
        const bool object = open_.back() == Open::Object;
        if (Peek() == ',') {
            ++at_;
            needValue = true;
            // In an object the comma must be followed by a key; in an array the next Value call
            // refuses a bracket straight after the comma.
            return !object || Key();
        }
        if (Peek() != (object ? '}' : ']')) {
            return false;
        }
        ++at_;
        open_.pop_back();
        return object ? listener_.EndObject() : listener_.EndArray();
    }

    // Compares only the word's own length: "truex" passes here and fails at the x in the next
    // step.
    bool Literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    }
    // Four hex digits after "\u"; -1 when they are not.
    int CodeUnit() {
        if (text_.size() - at_ < 4) {
            return -1;
        }
        int unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(text_[at_ + i]);
            if (digit < 0) {
                return -1;
            }
            // "00E9" builds up as 0, 0, 14, 233.
            unit = unit * 16 + digit;
        }
        at_ += 4;
        return unit;
    }
    // Appends one code point in one to four bytes, the lead byte carrying the top bits and each
    // further byte six more. 0xE9 becomes C3 A9.
    void AppendUtf8(uint32_t code) {
        if (code < 0x80) {
            buffer_.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            buffer_.push_back(static_cast<char>(0xC0 | (code >> 6)));
            buffer_.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            buffer_.push_back(static_cast<char>(0xE0 | (code >> 12)));
            buffer_.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            buffer_.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            buffer_.push_back(static_cast<char>(0xF0 | (code >> 18)));
            buffer_.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            buffer_.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            buffer_.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    // The escape after a backslash.
    bool Escape() {
        if (AtEnd()) {
            return false;
        }
        const char c = text_[at_++];
        switch (c) {
            case '"':
                buffer_.push_back('"');
                return true;
            case '\\':
                buffer_.push_back('\\');
                return true;
            case '/':
                buffer_.push_back('/');
                return true;
            case 'b':
                buffer_.push_back('\b');
                return true;
            case 'f':
                buffer_.push_back('\f');
                return true;
            case 'n':
                buffer_.push_back('\n');
                return true;
            case 'r':
                buffer_.push_back('\r');
                return true;
            case 't':
                buffer_.push_back('\t');
                return true;
            case 'u':
                break;
            default:
                return false;
        }
        const int unit = CodeUnit();
        // A low surrogate may not come first; it is only accepted as the second half of a pair
        // below.
        if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) {
            return false;
        }
        if (unit < 0xD800 || unit > 0xDBFF) {
            AppendUtf8(static_cast<uint32_t>(unit));
            return true;
        }
        // A high surrogate must be followed by its low half.
        if (text_.substr(at_, 2) != "\\u") {
            return false;
        }
        at_ += 2;
        const int low = CodeUnit();
        // The -1 of a malformed escape is below 0xDC00 and so fails here as well.
        if (low < 0xDC00 || low > 0xDFFF) {
            return false;
        }
        // Each half gives ten bits: D83D and DE00 make 0x10000 + 0xF400 + 0x200 = 0x1F600.
        AppendUtf8(0x10000 + ((static_cast<uint32_t>(unit) - 0xD800) << 10) +
                   (static_cast<uint32_t>(low) - 0xDC00));
        return true;
    }
    // One multi-byte UTF-8 sequence starting at at_, copied when it is well formed.
    bool Utf8Sequence() {
        const auto byte = [this](size_t i) { return static_cast<unsigned char>(text_[at_ + i]); };
        const unsigned char lead = byte(0);
        size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        // C0 and C1 could only begin an overlong form of a one-byte character, so leads start at
        // C2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // The second byte's range is narrowed for some leads: after E0 and F0 to refuse
            // overlong forms, after ED to refuse surrogates, after F4 to refuse code points above
            // 0x10FFFF.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        // The length is tested first, so byte(1) is not read beyond the end of a cut-off sequence.
        if (text_.size() - at_ < length || byte(1) < low || byte(1) > high) {
            return false;
        }
        for (size_t i = 2; i < length; ++i) {
            if (byte(i) < 0x80 || byte(i) > 0xBF) {
                return false;
            }
        }
        buffer_.append(text_.data() + at_, length);
        at_ += length;
        return true;
    }
    // A string from its opening quote into buffer_.
    bool String() {
        ++at_;
        // Keys and texts share this buffer, so a listener must take or copy what it wants to keep
        // during the call.
        buffer_.clear();
        while (true) {
            const size_t run = at_;
            while (!AtEnd()) {
                const auto c = static_cast<unsigned char>(text_[at_]);
                // Stops at whatever needs a decision: the closing quote, an escape, a control
                // character or a multi-byte sequence. The plain run before it is appended in one
                // go.
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) {
                    break;
                }
                ++at_;
            }
            buffer_.append(text_.data() + run, at_ - run);
            if (AtEnd()) {
                return false;
            }
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) {
                return false;
            }
            if (c == '\\') {
                ++at_;
                if (!Escape()) {
                    return false;
                }
            } else if (!Utf8Sequence()) {
                return false;
            }
        }
    }

    // Answers false when there is not a single digit, which refuses "1." and "1e+".
    bool Digits() {
        const size_t start = at_;
        while (!AtEnd() && text_[at_] >= '0' && text_[at_] <= '9') {
            ++at_;
        }
        return at_ > start;
    }
    bool Number() {
        const size_t start = at_;
        const bool negative = Peek() == '-';
        if (negative) {
            ++at_;
        }
        // A leading zero stands alone: in "01" the 1 is left over and the next step refuses it.
        if (Peek() == '0') {
            ++at_;
        } else if (Peek() < '1' || Peek() > '9' || !Digits()) {
            return false;
        }
        bool whole = true;
        if (Peek() == '.') {
            ++at_;
            whole = false;
            if (!Digits()) {
                return false;
            }
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++at_;
            whole = false;
            if (Peek() == '+' || Peek() == '-') {
                ++at_;
            }
            if (!Digits()) {
                return false;
            }
        }
        const std::string_view token = text_.substr(start, at_ - start);
        // A whole number outside the 64-bit range is no error; it falls through and is reported as
        // a real, as 18446744073709551616 is.
        if (whole) {
            if (negative) {
                int64_t value = 0;
                if (WholeNegative(token.substr(1), value)) {
                    return listener_.Integer(value);
                }
            } else {
                uint64_t value = 0;
                if (WholePositive(token, value)) {
                    return listener_.Unsigned(value);
                }
            }
        }
        // strtod needs a terminating zero, which a view into the text does not have, hence the
        // copy. number_ is a member so its storage can be reused.
        number_.assign(token);
        const double real = std::strtod(number_.c_str(), nullptr);
        return std::isfinite(real) && listener_.Real(real);  // too large for a double is no number
    }
    static bool WholePositive(std::string_view digits, uint64_t& value) {
        for (const char c : digits) {
            const auto digit = static_cast<uint64_t>(c - '0');
            // Tests before multiplying, so value cannot wrap. With 1844674407370955161 so far, a 5
            // still fits and gives UINT64_MAX, while a 6 lowers the limit to 1844674407370955160
            // and is refused. value must be 0 on entry.
            if (value > (UINT64_MAX - digit) / 10) {
                return false;
            }
            value = value * 10 + digit;
        }
        return true;
    }
    // Takes the digits without their minus sign.
    static bool WholeNegative(std::string_view digits, int64_t& value) {
        uint64_t magnitude = 0;
        if (!WholePositive(digits, magnitude) || magnitude > static_cast<uint64_t>(INT64_MAX) + 1) {
            return false;
        }
        // The magnitude of INT64_MIN is one more than int64_t can hold as a positive number, so it
        // cannot be converted and then negated like the others.
        value =
            magnitude == static_cast<uint64_t>(INT64_MAX) + 1 ? INT64_MIN : -static_cast<int64_t>(magnitude);
        return true;
    }

    std::string_view text_;
    JsonScanner::Listener& listener_;
    size_t at_ = 0;
    // Kinds of the unclosed brackets, innermost last; it grows on the heap with the nesting depth.
    std::vector<Open> open_;
    std::string buffer_;
    std::string number_;
};

}  // namespace

bool JsonScanner::Scan(std::string_view text, Listener& listener) {
    // The rs:: is needed because Scan alone names this member function here, not the class above.
    return rs::Scan(text, listener).Run();
}

}  // namespace rs
