// SPDX-FileCopyrightText: 2026 Les auteurs du jeu des allumettes
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the windows announce to a screen reader, for the tests of what it hears.

#include <QString>
#include <functional>

class QObject;

namespace test_support {

// While alive, Qt's accessibility is on, as under a screen reader, and each text announced (from Qt 6.8
// on; before, the windows tell their texts as descriptions, and nothing comes here) is handed to `heard`
// with the object it was announced on. One at a time: Qt has one handler for the events of them all.
class Announcements {
  public:
    using Heard = std::function<void(QObject* on, const QString& message)>;
    explicit Announcements(Heard heard);
    ~Announcements();
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

  private:
    Heard heard_;
};

}  // namespace test_support
