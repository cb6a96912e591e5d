#pragma once

#include "ui/WayfellController.h"
#include "ui/WayfellModel.h"

#include <QPointer>

class QTimer;

namespace tesmir {

// An assistant without a server: every question is answered with the same 13 words, the first a
// second after the question, then one every 100 ms. Idle, or streaming while its timer exists;
// a question while streaming is refused. Main thread.
class FakeWayfellController : public WayfellController {
    Q_OBJECT
    Q_PROPERTY(tesmir::WayfellModel* model READ model WRITE setModel RESET resetModel NOTIFY modelChanged)

public:
    static constexpr int FIRST_WORD_MS = 1000;
    static constexpr int NEXT_WORD_MS = 100;

    // With a model of its own, which stays its child when another is set.
    explicit FakeWayfellController(QObject* parent = nullptr);

    WayfellModel* model() const { return _model; }
    bool setModel(tesmir::WayfellModel* model) override;
    void resetModel() { setModel(nullptr); }

    // The canned answer, word by word.
    static const QStringList& words();

public slots:
    bool sendMessage(const QString& msg) override;
    void stopStreaming() override;
    void newChat() override;

signals:
    void modelChanged();

private:
    ChatModel* chat() const { return _model ? _model->chatModel() : nullptr; }
    bool startStreaming();
    void streamNextWord();
    void _clearStreaming();

    QPointer<WayfellModel> _model;
    QTimer* _timer = nullptr;
    int _wordIndex = 0;
};

} // namespace tesmir
