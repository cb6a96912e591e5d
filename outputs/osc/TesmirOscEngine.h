#pragma once

#include "outputs/osc/AbstractOscEngine.h"
#include "outputs/osc/TesmirOscDispatcher.h"

namespace tesmir {

class TesmirOscFeedback;

// The module through which outside systems drive the open show over OSC and watch it: received
// messages go to the dispatcher, which edits the show on the designated user's stack, and every
// tick with the output on sends the feedback of what changed.
class TesmirOscEngine : public AbstractOscEngine {
    Q_OBJECT

public:
    static inline const QString FEEDBACK_PERIOD_MS = QStringLiteral("feedbackPeriodMs");

    explicit TesmirOscEngine(QObject* parent = nullptr);

    TesmirOscDispatcher* dispatcher() const { return _dispatcher; }
    TesmirOscFeedback* feedback() const { return _feedback; }
    void setEditStackProvider(TesmirOscDispatcher::EditStackProvider provider);

    void onInit() override {}
    void onInitFunctions() override {}
    void onInitCallbacks() override {}
    void onInitProperties() override;
    void onEnable() override;
    void onUpdate(int dt) override;
    void onDisable() override;

protected:
    void onReceived(const QVariantMap& message) override;

private:
    void followShow();

    TesmirOscDispatcher* _dispatcher;
    TesmirOscFeedback* _feedback;
};

} // namespace tesmir
