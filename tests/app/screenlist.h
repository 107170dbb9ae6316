#pragma once
// A screen the whole-program tests make: its class name and how to make it, shown without a
// parent, as a menu command would.
#include <QWidget>

#include <functional>
#include <memory>

struct Screen {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

template <class T>
Screen screen(const char* name)
{
    return {name, [] { return std::unique_ptr<QWidget>(new T(nullptr)); }};
}
