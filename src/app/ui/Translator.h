#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

namespace ardulen {

// The program's translations, compiled in. German is the source language and needs none.
class Translator {
public:
    ~Translator();
    // The language numbers of the settings: 1 Deutsch .. 7 Tschechisch.
    static QString localeOf(int lang);
    // Installs the translation of `lang`; Qt then tells every window to retranslate.
    bool apply(int lang);
    int language() const { return m_lang; }

private:
    std::unique_ptr<QTranslator> m_app;
    std::unique_ptr<QTranslator> m_qt;
    int m_lang = 1;
};

} // namespace ardulen
