// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Objects of one type, made one after another and kept side by side in chunks of a
// fixed number: an object never moves, and none costs a heap block of its own with
// its header. They are destroyed last first.
template <class T>
class CChunkedStore {
public:
    CChunkedStore() = default;
    ~CChunkedStore() { Clear(); }
    CChunkedStore(const CChunkedStore&) = delete;
    CChunkedStore& operator=(const CChunkedStore&) = delete;

    // Makes an object after the last from args; if that raises, none is made.
    template <class... Args>
    T& Emplace(Args&&... args) {
        if (m_nSize == m_chunks.size() * kChunk) {
            m_chunks.push_back(std::make_unique_for_overwrite<Slot[]>(kChunk));
        }
        T& made = *std::construct_at(At(m_nSize), std::forward<Args>(args)...);
        ++m_nSize;
        return made;
    }

    // Destroys the last object.
    void PopBack() {
        --m_nSize;
        std::destroy_at(At(m_nSize));
    }

    // Destroys every object and gives their room back.
    void Clear() {
        while (m_nSize > 0) {
            PopBack();
        }
        m_chunks.clear();
    }

private:
    static constexpr std::size_t kChunk = 1024;

    struct alignas(T) Slot {
        std::byte bytes[sizeof(T)];
    };

    T* At(std::size_t index) {
        return std::launder(reinterpret_cast<T*>(&m_chunks[index / kChunk][index % kChunk]));
    }

    std::vector<std::unique_ptr<Slot[]>> m_chunks;
    std::size_t m_nSize = 0;
};
