#pragma once

#include <QColor>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// The hue and saturation of a point of a colour wheel: hue is the angle
// counter-clockwise from the right (0 red, 1/3 green, 2/3 blue), saturation
// the distance from the centre as a fraction of the radius, at most 1.
struct HueSaturation {
    double hue = 0.0;
    double saturation = 0.0;
};

[[nodiscard]] HueSaturation hueSaturationAt(QPointF point, QSizeF size);
// The point of the wheel that shows the hue and saturation.
[[nodiscard]] QPointF pointOf(HueSaturation value, QSizeF size);

// The colour picker's wheel: a disc of every hue around and every saturation
// from the centre out, at the brightness `shade` (which a slider beside it
// sets). Dragging on it or pressing the arrow keys moves the chosen point;
// colorChanged follows every move, changeFinished only the end of one (the
// release of the press, each key). The colour's alpha is kept as it came.
class ColorWheel : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double hue READ hue NOTIFY colorChanged)
    Q_PROPERTY(double saturation READ saturation NOTIFY colorChanged)
    Q_PROPERTY(double shade READ shade WRITE setShade NOTIFY colorChanged)

public:
    // Arrow keys turn the hue by 1/72 (5 degrees) and move the saturation by 1/20.
    static constexpr double hueStep = 1.0 / 72.0;
    static constexpr double saturationStep = 0.05;

    explicit ColorWheel(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const;
    void setColor(const QColor &color);
    [[nodiscard]] double hue() const { return m_hue; }
    [[nodiscard]] double saturation() const { return m_saturation; }
    [[nodiscard]] double shade() const { return m_shade; }
    void setShade(double shade);
    // The shade slider beside the wheel: a move while it is held, or a whole
    // change (a key) when it is not, which also ends the change.
    Q_INVOKABLE void moveShade(double shade, bool held);
    // The end of a change made outside the wheel (the slider let go).
    Q_INVOKABLE void finishChange();

    void paint(QPainter *painter) override;

signals:
    void colorChanged();
    void changeFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setHueSaturation(HueSaturation value);

    double m_hue = 0.0;
    double m_saturation = 0.0;
    double m_shade = 1.0;
    double m_alpha = 1.0;
    bool m_dragging = false;
};
