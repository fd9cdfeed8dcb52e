// SPDX-FileCopyrightText: 2026 Вертилада contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Image: a picture of a window, shown from the pixels decoded at build time where there are some
// for its size, and the program's file pages of its renditions handed back once it is shown.
#pragma once

#include <QLabel>

namespace platform {

// A picture that reports clicks. Unless it is stretched, it is shown at its natural size.
class Image : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    // A stretched picture is decoded at the size it is shown, in the device pixels of the
    // screen: on a dense screen it is as sharp as that screen and its source allow.
    void setPicture(const QString &picture, bool stretch);
    // Whether the pixels shown were decoded at build time rather than from the source now.
    bool isFromRendition() const { return fromRendition; }
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void decode(qreal ratio);

    QString picture;
    bool stretch = false;
    qreal decodedRatio = 0; // the device pixel ratio the stretched picture was decoded for
    bool fromRendition = false;
};

} // namespace platform
