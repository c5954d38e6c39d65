#pragma once

#include <QPointer>

// The one open instance of a window that exists at most once at a time, kept in the
// window's own source file. The window claims it as it is built, before its controls
// (which may ask for it), and releases it on the way out: in its destructor, or as it
// closes where a fresh one may be built before the old one is gone. Held in a
// QPointer, so it never points at a deleted window.
template <typename T>
class SingleInstance
{
public:
    // The open instance, or null; never creates one.
    T *get() const { return m_instance.data(); }
    bool exists() const { return !m_instance.isNull(); }

    // The open instance; when there is none, `create()` first builds one, which is
    // claimed on the way (by the window's constructor, as a rule).
    template <typename Create>
    T *getOrCreate(Create create)
    {
        if (m_instance.isNull())
            create();
        return m_instance.data();
    }

    void claim(T *window) { m_instance = window; }
    // Claims only when no instance is open.
    void claimIfFree(T *window)
    {
        if (m_instance.isNull())
            m_instance = window;
    }
    // Lets go when `window` is the open instance; true when it was.
    bool release(const T *window)
    {
        if (m_instance.data() != window)
            return false;
        m_instance.clear();
        return true;
    }

private:
    QPointer<T> m_instance;
};
