#include "model/Logger.h"
#include "model/OscName.h"
#include "model/layout/PasswordHasher.h"
#include "model/show/Show.h"

#include <QHash>

#include <algorithm>

namespace tesmir {

namespace {

constexpr int DEFAULT_PAGES = 6;
const QString UNNAMED = QStringLiteral("UnNamed");
const QString DEFAULT_ICON = QStringLiteral("qrc:/Corvalite/Icons/rocket-launch-outline.svg");
constexpr std::uint32_t ADMIN_UID = 1;
constexpr std::uint32_t FIRST_SCREEN_UID = 1;
constexpr std::uint32_t TRACKERS = 16;
constexpr int MIN_AREA_PADDING = 2;
constexpr int MAX_AREA_PADDING = 24;

// Stored names of one list that answer to one OSC address stay as they are: the log says which,
// and which one the address reaches.
template <class List>
void logSharedOscNames(const Show* show, const List& list, const char* items)
{
    QHash<QString, QString> first;
    for (const auto& row : list.rows()) {
        const QString& name = row.item->name();
        if (OscName::isBlank(name))
            continue;
        const QString form = OscName::canonical(name, Qt::CaseInsensitive);
        const auto found = first.constFind(form);
        if (found == first.constEnd()) {
            first.insert(form, name);
            continue;
        }
        Logger::TESMIR->warn("[{}] {} \"{}\" and \"{}\" answer to one OSC address ({}): it reaches \"{}\" only",
            static_cast<const void*>(show), items, found.value().toStdString(), name.toStdString(),
            OscName::escape(name).toStdString(), found.value().toStdString());
    }
}

} // namespace

void Show::setDefaultAdminPassword(const QString& clear)
{
    _defaultAdminPasswordHash = clear.isEmpty() ? QString() : PasswordHasher::hash(clear);
}

void Show::sanitize()
{
    if (_showUuid.isNull())
        generateShowUuid();
    setLumivexRecordLowFps(false);
    sanitizeUsers();
    sanitizeTrackers();
    sanitizeTargets();
    sanitizeDebugActions();
    sanitizeLumivexDevices();
    sanitizeModules();
    sanitizeActions();
}

void Show::generateShowUuid()
{
    setShowUid(QUuid::createUuid());
    Logger::TESMIR->info("[{}] New Show detected, generate uuid {}", static_cast<const void*>(this),
        _showUuid.toString().toStdString());
}

void Show::sanitizeUsers()
{
    User* admin = _users->item(ADMIN_UID);
    const bool created = !admin;
    if (created)
        admin = _users->insert(ADMIN_UID);
    if (admin) {
        admin->setName(QStringLiteral("admin"));
        // Never over a password the show already holds.
        if (created || admin->password().isEmpty())
            admin->setPasswordHash(_defaultAdminPasswordHash);
    }
    for (const auto& row : _users->rows())
        sanitizeUser(row.item);
}

void Show::sanitizeUser(User* user)
{
    if (user->name().isEmpty())
        user->setName(UNNAMED);
    UserScreen* screen = user->screenList()->item(FIRST_SCREEN_UID);
    if (!screen)
        screen = user->screenList()->insert(FIRST_SCREEN_UID);
    if (screen)
        sanitizeUserScreen(screen);
    sanitizeUserTheme(user->userTheme());
}

void Show::sanitizeUserScreen(UserScreen* screen)
{
    UserPageList* pages = screen->pageList();
    for (std::uint32_t i = 1; i <= DEFAULT_PAGES; ++i) {
        UserPage* page = pages->item(i);
        // A page the user renamed keeps its name.
        if (!page)
            page = pages->insert(i);
        if (page && page->name().isEmpty())
            page->setName(QStringLiteral("Default Page %1").arg(i));
    }
    for (const auto& row : pages->rows())
        sanitizeUserPage(row.item);
}

void Show::sanitizeUserPage(UserPage* page)
{
    if (page->name().isEmpty())
        page->setName(UNNAMED);
    if (page->iconThumbnail().isEmpty())
        page->setIconThumbnail(DEFAULT_ICON);
    AreaList* areas = page->areaList();
    if (areas->count() == 0)
        areas->append();
    for (const auto& row : areas->rows())
        sanitizeArea(row.item);
}

void Show::sanitizeArea(Area*) {}

void Show::sanitizeUserTheme(UserTheme* theme)
{
    theme->setAreaPadding(std::clamp(theme->areaPadding(), MIN_AREA_PADDING, MAX_AREA_PADDING));
}

void Show::sanitizeTrackers()
{
    _trackers->clear();
    for (std::uint32_t i = 1; i <= TRACKERS; ++i)
        _trackers->insert(i, [](Tracker* tracker) { tracker->setValidity(0); });
}

void Show::sanitizeTargets()
{
    for (const auto& row : _targets->rows()) {
        Target* target = row.item;
        target->setSpeed({});
        target->setAcceleration({});
        target->setOrientation({});
        target->setPredictedPosition(target->position());
    }
    logSharedOscNames(this, *_targets, "Targets");
}

void Show::sanitizeDebugActions() { _debugActions->clear(); }

void Show::sanitizeLumivexDevices()
{
    for (const auto& row : _lumivexDevices->rows())
        row.item->setTimeout(true);
}

// Runtime state a show file may carry from the run that saved it.
void Show::sanitizeModules()
{
    for (const auto& row : _modules->rows())
        row.item->resetStatus();
    logSharedOscNames(this, *_modules, "Modules");
}

void Show::sanitizeActions()
{
    for (const auto& group : _actionGroups->rows()) {
        for (const auto& row : group.item->actions()->rows())
            row.item->resetScriptError();
    }
}

void Show::pushFullScreenView(int userUid, int userScreenUid, int fullScreenView)
{
    UserScreen* screen = getUserScreen(userUid, userScreenUid);
    if (!screen) {
        Logger::TESMIR->error(
            "[{}] User screen {}/{} doesn't exist", static_cast<const void*>(this), userUid, userScreenUid);
        return;
    }
    if (!UserScreen::isFullScreenViewValid(fullScreenView)) {
        Logger::TESMIR->error("[{}] Full screen view {} isn't valid", static_cast<const void*>(this), fullScreenView);
        return;
    }
    screen->setFullScreenView(fullScreenView);
}

void Show::popFullScreenView(int userUid, int userScreenUid) { pushFullScreenView(userUid, userScreenUid, 0); }

} // namespace tesmir
