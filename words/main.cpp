// pelmarshuffle-words: the word model of a text on the command line.

#include <unistd.h>

#include <exception>
#include <iostream>
#include <new>
#include <string_view>
#include <vector>

#include "words/Options.h"
#include "words/WordsError.h"
#include "words/WordsProgram.h"

namespace {

int Fail(std::string_view cause) {
    std::cerr << "pelmarshuffle-words: " << cause << '\n';
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        RunWords(ParseOptions(args), std::cout, ::isatty(STDERR_FILENO) ? &std::cerr : nullptr);
        if (!std::cout.flush()) {
            throw CWordsError("cannot write to standard output");
        }
        return 0;
    } catch (const std::bad_alloc&) {
        return Fail("out of memory");
    } catch (const std::exception& error) {
        // Ours, a read error, or the model's: each says its cause in one sentence.
        return Fail(error.what());
    }
}
