#pragma once

#include "platform/controls/Panel.h"

#include <QWidget>

// Controls of the card window are named, so that tests and inspections find them.
template <class T> T* NewNamed(QWidget* Parent, const char* Name) {
    auto* Control = new T(Parent);
    Control->setObjectName(Name);
    return Control;
}

// A panel without an edge, which only holds other controls.
inline TPanel* NewPlainPanel(QWidget* Parent, const char* Name) {
    TPanel* Panel = NewNamed<TPanel>(Parent, Name);
    Panel->SetBevelOuter(bvNone);
    return Panel;
}
