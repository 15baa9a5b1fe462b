// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/JournalExport.h"

#include <QPainter>
#include <QSaveFile>
#include <QTransform>
#include <memory>
#include <string>

#include "explore/DrawJournal.h"
#include "explore/Journal.h"
#include "platform/DC.h"
#include "platform/QtSurface.h"
#include "view/PictureFile.h"

namespace {
// Turns the kept lines of a journal into a picture or a file. ExportJournal chooses the form by
// the path's suffix and hands back an empty string or the reason for failure. The PNG and SVG
// routes both measure through PictureSize and draw through DrawJournal, so the two pictures agree
// in size and content.
constexpr int kDpi = 96;
constexpr double kInchesPerMetre = 1 / 0.0254;

QImage BlankImage(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    // Qt counts dots per metre in whole numbers: 96 / 0.0254 is 3779.53, kept as 3780.
    image.setDotsPerMeterX(qRound(kDpi * kInchesPerMetre));
    image.setDotsPerMeterY(qRound(kDpi * kInchesPerMetre));
    return image;
}

// The picture's size, measured as it is drawn.
QSize PictureSize(const CJournal& journal) {
    const QImage measure = BlankImage({1, 1});
    CDC dc(std::make_unique<CQtSurface>(measure));
    const CSize size = JournalPictureSize(dc, journal.Lines());
    return {size.cx, size.cy};
}

QString WriteText(const QString& path, const std::string& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    // A short count or -1 returns before commit, so the QSaveFile drops what it wrote and the file
    // at path stays as it was.
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        return file.errorString();
    }
    return file.commit() ? QString() : file.errorString();
}
}  // namespace

QImage JournalImage(const CJournal& journal) {
    QImage image = BlankImage(PictureSize(journal));
    // An image too large to allocate comes back null, and a painter could not begin on it;
    // ExportJournal turns this into its message.
    if (image.isNull()) {
        return image;
    }
    QPainter painter(&image);
    CDC dc(std::make_unique<CQtSurface>(image, &painter));
    DrawJournal(dc, journal.Lines());
    return image;
}

QByteArray JournalSvg(const CJournal& journal) {
    return SvgPicture(PictureSize(journal), kDpi, QTransform(),
                      [&journal](CDC& dc) { DrawJournal(dc, journal.Lines()); });
}

QString ExportJournal(const CJournal& journal, const QString& path) {
    if (path.endsWith(".md", Qt::CaseInsensitive)) {
        return WriteText(path, JournalMarkdown(journal));
    }
    if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        return SavePicture(path, QImage(), JournalSvg(journal));
    }
    if (path.endsWith(".png", Qt::CaseInsensitive)) {
        const QImage image = JournalImage(journal);
        if (image.isNull()) {
            return "the journal is too long for one picture";
        }
        return SavePicture(path, image, {});
    }
    return WriteText(path, JournalText(journal.Lines()));
}
