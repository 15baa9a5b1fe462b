// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/JournalFile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <limits>
#include <utility>

#include "explore/LineTable.h"
#include "model/WordTable.h"

namespace {
// Turns journals into JSON and back, and keeps each in a file of its own. Going out, words and
// lines become JSON objects that JournalJson sets into a head; coming back, JournalFromJson checks
// the head, then LineFrom and WordFrom check the figures, and one bad value refuses the whole
// journal. CJournalFile joins this to the disk: Read either returns the journal or moves an
// unreadable file aside. Read comes before Write, because only Read finds out whether an old file
// is in the way and clears m_bWritable.
constexpr int kVersion = 1;
constexpr const char* kFormat = "PelmarShuffle journal";
// The size rule gives 12 points plus the word's share in thousandths at most.
constexpr int kLargestPointSize = 1012;
// The text's own name, as far as it leaves room in a file name for the rest.
constexpr qsizetype kNameChars = 40;

QString FromBytes(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToBytes(const QString& text) {
    return text.toUtf8().toStdString();
}

// The colour and the texts are places in the line's own list of texts, counted from 0, which is
// why WordFrom needs the length of that list to check them.
QJsonObject WordJson(const CKeptWord& word) {
    QJsonArray texts;
    for (const std::uint32_t t : word.texts) {
        texts.append(static_cast<qint64>(t));
    }
    return {{"text", FromBytes(word.text)},
            {"size", word.pointSize},
            {"colour", word.colourText},
            {"texts", texts}};
}

QJsonObject LineJson(const CKeptLine& line) {
    QJsonArray words;
    for (const CKeptWord& word : line.words) {
        words.append(WordJson(word));
    }
    QJsonArray texts;
    for (const std::string& path : line.texts) {
        texts.append(FromBytes(path));
    }
    return {{"page", line.page},
            {"line", line.line},
            {"context", line.context},
            {"texts", texts},
            {"words", words}};
}

// value as a whole number from low to high; none otherwise.
std::optional<int> Whole(const QJsonValue& value, int low, int high) {
    // A missing key gives an undefined value, which is not a double either, so absent fields are
    // refused here too.
    if (!value.isDouble()) {
        return std::nullopt;
    }
    const double number = value.toDouble();
    // The range is tested before the cast, since converting a double that does not fit an int is
    // undefined. A fraction fails the last test: 2.5 becomes 2, which differs from it.
    if (number < low || number > high || number != static_cast<int>(number)) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

std::optional<CKeptWord> WordFrom(const QJsonValue& value, int textCount) {
    const QJsonObject object = value.toObject();
    const std::optional<int> size = Whole(object["size"], 1, kLargestPointSize);
    const std::optional<int> colour = Whole(object["colour"], 0, textCount - 1);
    if (!object["text"].isString() || object["text"].toString().isEmpty() || !size || !colour ||
        !object["texts"].isArray()) {
        return std::nullopt;
    }
    CKeptWord word{.text = ToBytes(object["text"].toString()),
                   .pointSize = *size,
                   .colourText = *colour,
                   .texts = {}};
    for (const QJsonValue& text : object["texts"].toArray()) {
        const std::optional<int> t = Whole(text, 0, textCount - 1);
        if (!t) {
            return std::nullopt;
        }
        word.texts.push_back(static_cast<std::uint32_t>(*t));
    }
    // Words read back hold their texts ascending and once each, whatever order the file has: [2,
    // 0, 2] becomes [0, 2].
    std::sort(word.texts.begin(), word.texts.end());
    word.texts.erase(std::unique(word.texts.begin(), word.texts.end()), word.texts.end());
    return word;
}

std::optional<CKeptLine> LineFrom(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    const std::optional<int> page = Whole(object["page"], 0, std::numeric_limits<int>::max());
    const std::optional<int> line = Whole(object["line"], 0, LINE_COUNT - 1);
    const std::optional<int> context = Whole(object["context"], 1, 3);
    // Anything but an array reads as an empty one, which the test below refuses. With at least one
    // text, textCount - 1 in WordFrom is 0 or more; an empty list of words is let through.
    const QJsonArray texts = object["texts"].toArray();
    if (!page || !line || !context || texts.isEmpty() || texts.size() > CWordTable::MAX_TEXTS ||
        !object["words"].isArray()) {
        return std::nullopt;
    }
    CKeptLine kept{.words = {}, .page = *page, .line = *line, .context = *context, .texts = {}};
    for (const QJsonValue& text : texts) {
        if (!text.isString()) {
            return std::nullopt;
        }
        kept.texts.push_back(ToBytes(text.toString()));
    }
    for (const QJsonValue& word : object["words"].toArray()) {
        std::optional<CKeptWord> kw = WordFrom(word, static_cast<int>(texts.size()));
        if (!kw) {
            return std::nullopt;
        }
        kept.words.push_back(std::move(*kw));
    }
    return kept;
}

// The file's name: the text's own, then the hash of its one path that tells it apart.
QString FileNameFor(const std::string& key) {
    // Two texts of the same name in different folders differ here: the first 16 hex digits are 64
    // bits of the hash.
    const QString hash =
        QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const QString name = QFileInfo(QFile::decodeName(key.c_str())).fileName().left(kNameChars);
    // Both go in at one call of arg, so a percent sign and digit in the text's name are not taken
    // for a place to fill.
    return QString("%1-%2.journal.json").arg(name, hash);
}
}  // namespace

QByteArray KeptLineJson(const CKeptLine& line) {
    return QJsonDocument(LineJson(line)).toJson(QJsonDocument::Compact);
}

QByteArray JournalJson(const std::string& path, const std::vector<QByteArray>& lines) {
    // The head as Qt writes it, with the lines after it, each on a line of its own.
    QByteArray json = QJsonDocument(QJsonObject{{"format", kFormat},
                                                {"version", kVersion},
                                                {"text", FromBytes(path)},
                                                {"lines", QJsonArray()}})
                          .toJson(QJsonDocument::Indented);
    if (lines.empty()) {
        return json;
    }
    // QJsonObject writes its keys in alphabetical order, so the head's lines stand before its
    // text, and indexOf meets them before anything in the path. The body goes in right after the
    // bracket, and the head's own closing bracket follows it.
    const QByteArray open = "\"lines\": [";
    QByteArray body;
    for (const QByteArray& line : lines) {
        body += body.isEmpty() ? "\n        " : ",\n        ";
        body += line;
    }
    return json.insert(json.indexOf(open) + open.size(), body);
}

QByteArray JournalJson(const CJournal& journal) {
    std::vector<QByteArray> lines;
    for (const CKeptLine& line : journal.Lines()) {
        lines.push_back(KeptLineJson(line));
    }
    return JournalJson(journal.Path(), lines);
}

std::optional<CJournal> JournalFromJson(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || root["format"].toString() != kFormat ||
        !Whole(root["version"], kVersion, kVersion) || !root["text"].isString() ||
        !root["lines"].isArray()) {
        return std::nullopt;
    }
    std::vector<CKeptLine> lines;
    for (const QJsonValue& value : root["lines"].toArray()) {
        std::optional<CKeptLine> line = LineFrom(value);
        if (!line) {
            return std::nullopt;
        }
        lines.push_back(std::move(*line));
    }
    return CJournal(ToBytes(root["text"].toString()), std::move(lines));
}

// m_key is declared before m_strPath and so is set first: FileNameFor reads the member, as key
// itself has been moved from.
CJournalFile::CJournalFile(std::string key)
    : m_key(std::move(key)), m_strPath(Folder() + '/' + FileNameFor(m_key)) {}

QString CJournalFile::Folder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/PelmarShuffle";
}

CJournalFile::CRead CJournalFile::Read() {
    QFile file(m_strPath);
    if (!file.exists()) {
        return {CJournal(m_key), {}};
    }
    if (file.open(QIODevice::ReadOnly)) {
        if (std::optional<CJournal> journal = JournalFromJson(file.readAll())) {
            // The journal goes under m_key, not the path in the file, which has been through UTF-8
            // and may differ from the key where a file name holds other bytes.
            return {CJournal(m_key, journal->Lines()), {}};
        }
        file.close();
    }
    // Reached when the file cannot be opened as well as when its content is refused. The time goes
    // down to milliseconds, to tell this file from others set aside before.
    const QString aside =
        QString("%1.unreadable-%2")
            .arg(m_strPath, QDateTime::currentDateTimeUtc().toString("yyyyMMdd'T'HHmmsszzz"));
    const QString name = QFileInfo(m_strPath).fileName();
    // Renaming never replaces a file, so nothing kept is lost either way.
    if (!QFile::rename(m_strPath, aside)) {
        m_bWritable = false;
        return {CJournal(m_key),
                QString("The journal %1 cannot be read, nor set aside: it is left as it is, "
                        "and nothing kept now is written.")
                    .arg(name)};
    }
    return {CJournal(m_key), QString("The journal %1 cannot be read: it is set aside as %2, and "
                                     "a new one begins.")
                                 .arg(name, QFileInfo(aside).fileName())};
}

QString CJournalFile::Write(const QByteArray& bytes,
                            const std::function<void()>& beforeRename) const {
    // Read found a file it could neither read nor rename; committing would replace it.
    if (!m_bWritable) {
        return "the journal that could not be read is in the way";
    }
    if (!QDir().mkpath(Folder())) {
        return QString("cannot make the folder %1").arg(Folder());
    }
    QSaveFile file(m_strPath);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (file.write(bytes) != bytes.size()) {
        return file.errorString();
    }
    // Commit does the rename, so this is the last moment the old file still stands. Commit can
    // still fail, so a call of beforeRename does not mean that the journal was written.
    if (beforeRename) {
        beforeRename();
    }
    return file.commit() ? QString() : file.errorString();
}
