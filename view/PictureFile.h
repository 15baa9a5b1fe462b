// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTransform>
#include <functional>

class CDC;
class QWidget;

// The picture that `draw` paints, as an SVG document of `size` pixels: drawn through
// toWindow, with fonts made for `dpi` dots per inch, so it matches the window's own.
QByteArray SvgPicture(QSize size, int dpi, const QTransform& toWindow,
                      const std::function<void(CDC&)>& draw);

// Writes a picture to path in the format its name's suffix says, in any case: svg for
// ".svg", else image as PNG for ".png" or JPEG for ".jpg" and ".jpeg". A name with any
// other suffix is refused. The file is replaced whole or not at all. Empty on success,
// else the reason.
QString SavePicture(const QString& path, const QImage& image, const QByteArray& svg);

// Save Picture As: asks for a name, PNG, SVG or JPEG, and saves image or svg there; a
// failure is told in a message box over parent.
void AskAndSavePicture(QWidget* parent, const QImage& image, const QByteArray& svg);
