#pragma once

#include <string>

// Words are maximal runs of the ASCII letters, the apostrophe and the hyphen-minus;
// every other byte, 0x80 to 0xFF included, separates words.
constexpr bool IsWordByte(unsigned char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '\'' ||
           byte == '-';
}

// Lower-cases A to Z and nothing else, whatever the locale.
inline void MakeLower(std::string& text) {
    for (char& byte : text) {
        if (byte >= 'A' && byte <= 'Z') {
            byte = static_cast<char>(byte - 'A' + 'a');
        }
    }
}
