#pragma once

#include "foundation/Bean/BeanJson.h"
#include "foundation/CacheData/CacheDataUser.h"
#include "foundation/CacheData/InFlightTicket.h"
#include "foundation/Http/IZqHttp.h"
#include "foundation/Util/BaseSingletonManager.h"
#include "platform/services/Services.h"
#include "platform/store/SaveData.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The unsent results of one mode, kept in the save data under `esKey` until the server has
// accepted them. A record joins the list before it is sent and leaves it only on a confirmed
// success; a record whose upload is under way is not sent again by an overlapping submit.
// The list is changed element by element on its stored JSON, so an element this build
// cannot read stays in place instead of being lost by a rewrite.
template <class T, class K>
class BaseCacheData : public BaseSingletonManager<T> {
  public:
    virtual ~BaseCacheData() = default;

    // The endpoint that uploads K records; none means the list is only kept.
    virtual IZqHttp* GetZqHttp() { return nullptr; }

    void AddNotSubmitBeanList(const K& record) {
        store::SaveData* save = saveData();
        if (save == nullptr) {
            return;
        }
        nlohmann::json list = storedArray(*save, esKey);
        list.push_back(BeanJson::ToJson(record));
        save->setJson(esKey, list);
    }

    // The readable records of the list, in order; empty when none is stored or the stored
    // value is unreadable.
    std::vector<K> GetNotSubmitBeanList() const {
        const store::SaveData* save = saveData();
        return save != nullptr ? BeanJson::ListFromJson<K>(storedArray(*save, esKey))
                               : std::vector<K>{};
    }

    void RemoveNotSubmitBeanList(const K& record) { removeStored(esKey, record.Uuid()); }

    // Uploads every record of the current member and every member-less one, side by side.
    void CacheDataHttpSubmit() {
        if (GetZqHttp() == nullptr) {
            return;
        }
        const std::string member = CacheDataUser::Instance().getId();
        for (const K& record : GetNotSubmitBeanList()) {
            const std::string owner = record.MemberId().value_or("");
            if (owner.empty() || owner == member) {
                send(record, {});
            }
        }
    }

    // Queues a new result and sends it at once; the caller hears the upload's outcome.
    // Should the app end before the reply, the record is still in the list.
    void SubmitRecord(const K& record, actionResult callback) {
        AddNotSubmitBeanList(record);
        send(record, std::move(callback));
    }

    bool IsInFlight(const std::string& uuid) const { return inFlight_->contains(uuid); }

    const std::string esKey;

  protected:
    explicit BaseCacheData(std::string key) : esKey(std::move(key)) {}

  protected:
    static store::SaveData* saveData() { return platform::Services::current().saveData; }

  private:
    static nlohmann::json storedArray(const store::SaveData& save, const std::string& key) {
        nlohmann::json list = save.getJson(key, nlohmann::json::array());
        return list.is_array() ? list : nlohmann::json::array();
    }

    // Re-reads the list, so records added while an upload ran stay in it.
    static void removeStored(const std::string& key, const std::string& uuid) {
        store::SaveData* save = saveData();
        if (save == nullptr || !save->hasKey(key)) {
            return;
        }
        nlohmann::json list = storedArray(*save, key);
        const auto found = std::find_if(list.begin(), list.end(), [&uuid](const nlohmann::json& e) {
            const auto id = e.is_object() ? e.find("uuid") : e.end();
            return id != e.end() && *id == uuid;
        });
        if (found != list.end()) {
            list.erase(found);
        }
        save->setJson(key, list);
    }

    void send(const K& record, actionResult then) {
        IZqHttp* endpoint = GetZqHttp();
        if (endpoint == nullptr || IsInFlight(record.Uuid())) {
            return;
        }
        inFlight_->insert(record.Uuid());
        auto ticket = std::make_shared<InFlightTicket>(inFlight_, record.Uuid());
        endpoint->Add(record, [key = esKey, uuid = record.Uuid(), ticket, then = std::move(then)](
                                  bool ok, const std::string& text) {
            if (ok) {
                removeStored(key, uuid);
            }
            ticket->release();
            if (then) {
                then(ok, text);
            }
        });
    }

    std::shared_ptr<InFlightTicket::Set> inFlight_ = std::make_shared<InFlightTicket::Set>();
};
