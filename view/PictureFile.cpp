// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/PictureFile.h"

#include <QBuffer>
#include <QFileDialog>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <memory>

#include "platform/DC.h"
#include "platform/FileDialog.h"
#include "platform/QtSurface.h"

// Produces the picture's bytes and puts them on disk under a name the user picks. SvgPicture
// records a drawing callback as an SVG document in memory. AskAndSavePicture gets a path from the
// dialog and hands it, with the raster image and the SVG bytes, to SavePicture, which picks one of
// the two by suffix. Failures travel back as text, and an empty string means success, so the
// dialog code warns only on a non-empty result.
QByteArray SvgPicture(QSize size, int dpi, const QTransform& toWindow,
                      const std::function<void(CDC&)>& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(dpi);
    generator.setTitle("PelmarShuffle");
    QPainter painter(&generator);
    painter.setTransform(toWindow);
    CDC dc(std::make_unique<CQtSurface>(generator, &painter));
    draw(dc);
    // The generator writes the document out when painting ends, so bytes is complete only after
    // this call.
    painter.end();
    return bytes;
}

namespace {
// The image formats a name may end in, with the writer's name for each; SVG is apart.
struct CImageFormat {
    const char* suffix;
    const char* writer;
};
constexpr CImageFormat kImageFormats[] = {{".png", "png"}, {".jpg", "jpeg"}, {".jpeg", "jpeg"}};
constexpr const char* kFormatList = "PNG (.png), SVG (.svg) or JPEG (.jpg, .jpeg)";

// The writer for the image format path names, or null for SVG and for a name of none.
const CImageFormat* ImageFormatOf(const QString& path) {
    // "plot.JPEG" fails the first two suffixes and matches ".jpeg", which gives the writer "jpeg".
    for (const CImageFormat& format : kImageFormats) {
        if (path.endsWith(format.suffix, Qt::CaseInsensitive)) {
            return &format;
        }
    }
    return nullptr;
}
}  // namespace

QString SavePicture(const QString& path, const QImage& image, const QByteArray& svg) {
    const bool isSvg = path.endsWith(".svg", Qt::CaseInsensitive);
    const CImageFormat* format = ImageFormatOf(path);
    // Refused before any file is opened, so a bad name leaves the disk untouched.
    if (!isSvg && format == nullptr) {
        return QString("the name must end in the suffix of a picture format: %1").arg(kFormatList);
    }
    // Data goes to a temporary file that takes the place of path only on commit; each early return
    // below drops it and keeps an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (isSvg) {
        if (file.write(svg) != svg.size()) {
            return file.errorString();
        }
    } else {
        QImageWriter writer(&file, format->writer);
        if (!writer.write(image)) {
            return writer.errorString();
        }
    }
    return file.commit() ? QString() : file.errorString();
}

void AskAndSavePicture(QWidget* parent, const QImage& image, const QByteArray& svg) {
    QFileDialog dialog(parent, "Save Picture As", "PelmarShuffle.png",
                       "PNG Image (*.png);;SVG Image (*.svg);;JPEG Image (*.jpg *.jpeg)");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("png");
    ShowFilesByName(dialog);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         // Takes the three letters after the first "*.": "JPEG Image (*.jpg
                         // *.jpeg)" gives "jpg". A filter whose first suffix is longer would be
                         // cut short.
                         dialog.setDefaultSuffix(filter.mid(filter.indexOf("*.") + 2, 3));
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    if (const QString failure = SavePicture(path, image, svg); !failure.isEmpty()) {
        QMessageBox::warning(parent, "PelmarShuffle",
                             QString("Cannot save \"%1\": %2.").arg(path, failure));
    }
}
