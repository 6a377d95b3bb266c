#pragma once

#include "l10n/message.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class KeyValueStore;

// The side of a tour dot for a window width: 16 above 900, 14 above 600, 12
// above 400, else 6 (each boundary belongs to the narrower step).
[[nodiscard]] qreal tourDotSize(qreal windowWidth);

// The seven pages of the introduction tour, each a picture, a title and a body.
// Two bodies are not plain text: the first page shows the main-language chooser
// and the last the web application's address.
class FeatureTourModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("IntroductionTour.pages")

public:
    enum class BodyKind { Text, LanguageChooser, WebApplication };
    Q_ENUM(BodyKind)

    enum Roles {
        ImageRole = Qt::UserRole + 1,
        TitleRole,
        BodyRole,
        BodyKindRole,
    };
    Q_ENUM(Roles)

    explicit FeatureTourModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    struct Page {
        QString image;
        Message title;
        std::optional<Message> body;
        BodyKind kind;
    };
    QList<Page> m_pages;
};

// The state of the tour screen: the page shown, the dots' size and the way out.
class IntroductionTour : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FeatureTourModel *pages READ pages CONSTANT)
    Q_PROPERTY(int currentPage READ currentPage WRITE setCurrentPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool lastPage READ lastPage NOTIFY currentPageChanged)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged)
    Q_PROPERTY(qreal dotSize READ dotSize NOTIFY windowWidthChanged)
    // "https://" and the web application's host, as the last page shows it.
    Q_PROPERTY(QString webAddress READ webAddress CONSTANT)

public:
    // appData null: the open store "appData".
    explicit IntroductionTour(QObject *parent = nullptr);
    IntroductionTour(KeyValueStore *appData, QObject *parent);

    [[nodiscard]] FeatureTourModel *pages() const { return m_pages; }
    [[nodiscard]] int currentPage() const { return m_currentPage; }
    // Out-of-range pages are clamped to the first or the last.
    void setCurrentPage(int page);
    [[nodiscard]] bool lastPage() const;
    [[nodiscard]] qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);
    [[nodiscard]] qreal dotSize() const { return tourDotSize(m_windowWidth); }
    [[nodiscard]] const QString &webAddress() const { return m_webAddress; }

    // One page on; nothing on the last.
    Q_INVOKABLE void next();
    // What skip and done both do: the first launch is over ("isFirstLaunch"
    // false), the sync service is registered, and the home screen replaces every
    // screen, so that going back never returns to the tour.
    Q_INVOKABLE void finishFeatureTour();
    // Opens the web application in the desktop's browser; false when it did not.
    Q_INVOKABLE bool openWebApplication() const;

signals:
    void currentPageChanged();
    void windowWidthChanged();

private:
    KeyValueStore *m_appData;
    FeatureTourModel *m_pages;
    int m_currentPage = 0;
    qreal m_windowWidth = 0;
    QString m_webAddress;
};
