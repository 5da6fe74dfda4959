#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace app {

namespace {

// A catalogue that is read on the first text asked of it, from whichever thread asks first.
// The catalogue it reads into is not itself installed, so reading it tells no window anything.
class CatalogueOnFirstUse : public QTranslator {
public:
    CatalogueOnFirstUse(QString file, QObject* parent) : QTranslator(parent), m_file(std::move(file)) {}

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        std::call_once(m_read, [this] {
            if (!m_catalogue.load(m_file))
                std::fprintf(stderr, "Project1: Qt's Russian texts %s cannot be read\n", qPrintable(m_file));
            m_isRead = true;
        });
        return m_catalogue.translate(context, source, disambiguation, n);
    }

    // Until it is read the catalogue counts as empty, so that installing it sends no language
    // change: Qt would ask it for the layout direction then (left to right for Russian either
    // way) and so read it at start after all.
    bool isEmpty() const override { return !m_isRead.load() || m_catalogue.isEmpty(); }

private:
    const QString m_file;
    mutable std::once_flag m_read;
    mutable QTranslator m_catalogue;
    mutable std::atomic<bool> m_isRead{false};
};

}  // namespace

QStringList installQtTranslations(const QString& folder) {
    QStringList missing;
    for (const QString& catalogue : {QStringLiteral("qtbase_ru"), QStringLiteral("qt_help_ru")}) {
        const QString file = folder + u'/' + catalogue + QStringLiteral(".qm");
        const QFileInfo info(file);
        if (info.isFile() && info.isReadable())
            QCoreApplication::installTranslator(new CatalogueOnFirstUse(file, QCoreApplication::instance()));
        else
            missing << catalogue;
    }
    return missing;
}

}  // namespace app
