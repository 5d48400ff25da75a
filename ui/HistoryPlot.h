// The times of one level and kind over the games, oldest on the left, as a line through a dot for each game,
// with the best time's dot marked; drawn with QPainter.
#pragma once

#include <QWidget>
#include <vector>

class CHistoryPlot : public QWidget {
    Q_OBJECT
public:
    explicit CHistoryPlot(QWidget* pParent = nullptr);

    // The seconds of each game in order, and the index of the best one (-1 for none).
    void SetTimes(std::vector<int> times, int nBestIndex);
    const std::vector<int>& GetTimes() const { return m_times; }
    int GetBestIndex() const { return m_nBestIndex; }
    // Where the dot of game i is drawn, in the widget's pixels.
    QPointF DotAt(int i) const;

    QSize sizeHint() const override { return {520, 240}; }
    QSize minimumSizeHint() const override { return {320, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The area inside the axes, and the top of the seconds' scale.
    QRectF PlotArea() const;
    long long ScaleTop() const;

    std::vector<int> m_times;
    int m_nBestIndex = -1;
};
