#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rs {

// A strict JSON reader that hands each value to a listener as it is met, building nothing. It
// accepts exactly the texts the game's JSON documents accept: a leading byte-order mark, no
// comments, no trailing commas, valid UTF-8 and escapes, numbers that fit a double; whole numbers
// come as integers when they fit (non-negative ones as unsigned), else as reals.
class JsonScanner {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // Each answers whether to go on; false stops the scan, which then fails.
        virtual bool Null() = 0;
        virtual bool Bool(bool value) = 0;
        virtual bool Integer(int64_t value) = 0;
        virtual bool Unsigned(uint64_t value) = 0;
        virtual bool Real(double value) = 0;
        virtual bool Text(std::string& value) = 0;  // the listener may take the text
        virtual bool BeginObject() = 0;
        virtual bool Key(std::string& name) = 0;
        virtual bool EndObject() = 0;
        virtual bool BeginArray() = 0;
        virtual bool EndArray() = 0;
    };

    // True when the whole text is one JSON value and the listener went through it all.
    static bool Scan(std::string_view text, Listener& listener);
};

}  // namespace rs
