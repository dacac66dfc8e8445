// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QString>
#include <memory>

class SvgEngine;

// A square paint device that records what a QPainter draws on it as an SVG document, so that the
// pictures drawn for the PNG icons can be written once more at no size at all. It records paths,
// rectangles, ellipses, lines and polygons, filled with a colour or a linear or radial gradient and
// outlined with a solid pen; anything else it meets is named by problem() and the document is not to
// be used.
class SvgDevice : public QPaintDevice {
  public:
    explicit SvgDevice(int size);
    ~SvgDevice() override;

    QPaintEngine* paintEngine() const override;
    // The whole document, once the painter has ended.
    QByteArray document() const;
    // Empty when everything drawn was recorded.
    QString problem() const;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    int size_;
    std::unique_ptr<SvgEngine> engine_;
};
