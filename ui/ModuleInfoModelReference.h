/*
 * Presents a catalogue entry to QML as if its texts were the reference's own. The key is stored
 * here, the list and the held row in the base class, and the texts are not copied: a getter asks
 * the held entry when called.
 */
#pragma once

#include "ui/AbstractListReference.h"
#include "ui/ModuleInfoModel.h"

namespace tesmir {

// The catalogue entry of one (uid, built-in) pair, read through: `image`, `name` and
// `description` are the matched entry's, empty without one. A change of the matched entry's
// own key is not followed.
class ModuleInfoModelReference : public AbstractListReference {
    Q_OBJECT
    Q_PROPERTY(uint uid READ uid WRITE setUid RESET resetUid NOTIFY uidChanged)
    Q_PROPERTY(bool builtIn READ builtIn WRITE setBuiltIn RESET resetBuiltIn NOTIFY builtInChanged)
    Q_PROPERTY(tesmir::ModuleInfoModel* model READ model WRITE setModel RESET resetModel NOTIFY modelChanged)
    Q_PROPERTY(QString image READ image NOTIFY imageChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)

public:
    explicit ModuleInfoModelReference(QObject* parent = nullptr);

    uint uid() const { return _uid; }
    bool builtIn() const { return _builtIn; }
    ModuleInfoModel* model() const { return static_cast<ModuleInfoModel*>(listModel()); }
    QString image() const;
    QString name() const;
    QString description() const;

    virtual bool setUid(uint value);
    virtual bool setBuiltIn(bool value);
    virtual bool setModel(tesmir::ModuleInfoModel* model) { return replaceModel(model); }
    void resetUid() { setUid(0); }
    void resetBuiltIn() { setBuiltIn(false); }
    void resetModel() { setModel(nullptr); }

    // Both parts must agree: (7, true) and (7, false) name different entries.
    bool isMatching(const ModuleInfoModelEntry& entry) const;
    // Returns false, with no signal, when `ref` is already held.
    bool setRef(QObject* ref) override;

public slots:
    // Takes no argument, so the uint and the bool key signals can both connect to it.
    void findMatchingEntry() { updateRef(); }

signals:
    void uidChanged(uint uid);
    void builtInChanged(bool builtIn);
    void imageChanged();
    void nameChanged();
    void descriptionChanged();

protected:
    bool matches(const QObject& row) const override;

private:
    // Null without a match. The cast is unchecked, so `setRef` must be given a
    // `ModuleInfoModelEntry` or null.
    ModuleInfoModelEntry* entry() const { return static_cast<ModuleInfoModelEntry*>(ref()); }

    uint _uid = 0;
    bool _builtIn = false;
};

} // namespace tesmir
