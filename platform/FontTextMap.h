// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/DC.h"
#include "platform/QtFont.h"

// Items kept per face, pixel height and text, with the Qt font of each face and height:
// what a surface draws again and again, made once. A long exploration of a large text
// brings ever new words, so past a number of items they all start afresh.
template <class Item>
class CFontTextMap {
public:
    explicit CFontTextMap(std::size_t maxItems) : m_nMaxItems(maxItems) {}

    struct Found {
        const QFont& font;
        Item& item;
        bool made;  // default-constructed just now
    };
    Found Find(const CFont& font, std::string_view text) {
        Size& size = SizeOf(font);
        if (auto found = size.items.find(text); found != size.items.end()) {
            return {size.font, found->second, false};
        }
        if (m_nItems == m_nMaxItems) {
            ForEachSize([](Size& other) { other.items.clear(); });
            m_nItems = 0;
        }
        ++m_nItems;
        return {size.font, size.items.try_emplace(std::string(text)).first->second, true};
    }

    template <class Visit>
    void ForEach(Visit visit) {
        ForEachSize([&](Size& size) {
            for (auto& [text, item] : size.items) {
                visit(item);
            }
        });
    }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    struct Size {
        QFont font;
        std::unordered_map<std::string, Item, TextHash, std::equal_to<>> items;
    };

    Size& SizeOf(const CFont& font) {
        auto face = m_faces.find(font.Face());
        if (face == m_faces.end()) {
            face = m_faces.emplace(font.Face(), std::map<int, Size>()).first;
        }
        auto size = face->second.find(font.PixelHeight());
        if (size == face->second.end()) {
            size = face->second.emplace(font.PixelHeight(), Size{ToQFont(font), {}}).first;
        }
        return size->second;
    }

    template <class Visit>
    void ForEachSize(Visit visit) {
        for (auto& [face, sizes] : m_faces) {
            for (auto& [height, size] : sizes) {
                visit(size);
            }
        }
    }

    std::map<std::string, std::map<int, Size>, std::less<>> m_faces;
    std::size_t m_nMaxItems;
    std::size_t m_nItems = 0;
};
