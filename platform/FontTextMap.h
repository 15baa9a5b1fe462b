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
#include "platform/TextHash.h"

// Items kept per face, pixel height and text, with the Qt font of each face and height:
// what a surface draws again and again, made once. A long exploration of a large text
// brings ever new words, and a long word drawn where it lies brings ever new parts of
// it, so past a number of items, or of their texts' bytes, they all start afresh.
template <class Item>
class CFontTextMap {
public:
    CFontTextMap(std::size_t maxItems, std::size_t maxBytes)
        : m_nMaxItems(maxItems), m_nMaxBytes(maxBytes) {}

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
        if (m_nItems == m_nMaxItems || m_nBytes + text.size() > m_nMaxBytes) {
            ForEachSize([](Size& other) { other.items.clear(); });
            m_nItems = 0;
            m_nBytes = 0;
        }
        ++m_nItems;
        m_nBytes += text.size();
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
    struct Size {
        QFont font;
        std::unordered_map<std::string, Item, CTextHash, std::equal_to<>> items;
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
    std::size_t m_nMaxBytes;
    std::size_t m_nItems = 0;
    std::size_t m_nBytes = 0;
};
