// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "explore/Clusters.h"
#include "explore/Collocates.h"
#include "explore/Corpus.h"
#include "explore/Keyness.h"
#include "explore/TableText.h"
#include "words/Options.h"

// "word together count mi t ll".
void WriteCollocates(std::ostream& out, const CWordTable& words,
                     std::span<const CCollocate> collocates, ETableForm form);
// "cluster count", the cluster's words joined by one space.
void WriteClusters(std::ostream& out, const CWordTable& words, std::span<const CCluster> clusters,
                   ETableForm form);
// "word target rest ll".
void WriteKeyness(std::ostream& out, const CWordTable& words, std::span<const CKeyword> keywords,
                  ETableForm form);
// "number path words distinct": each text's number from 1, its path as given, its
// words and its distinct words.
void WriteTextList(std::ostream& out, const CCorpus& corpus, ETableForm form);

// The collocates, clusters, keyness or list of texts that options ask for, computed
// over every text of corpus, with the stop words of options.m_stopWords (read under
// the corpus's rule) set aside. Raises CWordsError, naming the texts as source, for a
// node or --with word that does not occur, a text number the corpus does not have or
// a file of stop words that cannot be read; nothing reaches out before.
void WriteMeasure(std::ostream& out, const CCorpus& corpus, const CWordsOptions& options,
                  const std::string& source);
