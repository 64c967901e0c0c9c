// The PostgreSQL connection through libpq. A connection that went away is
// opened again at the next statement; the statement that found it gone fails.
#include <libpq-fe.h>

#include "db.h"

namespace collector {

namespace {

// "postgresql://user:secret@host/db" -> "postgresql://user@host/db".
std::string without_password(const std::string& url) {
    const auto scheme = url.find("://");
    const auto at = url.find('@');
    if (scheme == std::string::npos || at == std::string::npos) return url;
    const auto colon = url.find(':', scheme + 3);
    if (colon == std::string::npos || colon > at) return url;
    return url.substr(0, colon) + url.substr(at);
}

// `?` placeholders as $1, $2, ... (outside quoted text).
std::string numbered(const std::string& sql) {
    std::string out;
    int n = 0;
    bool quoted = false;
    for (char c : sql) {
        if (c == '\'') quoted = !quoted;
        if (c == '?' && !quoted) {
            out += "$" + std::to_string(++n);
        } else {
            out += c;
        }
    }
    return out;
}

class PostgresDb : public Db {
public:
    explicit PostgresDb(const std::string& url) : url_(url), shown_(without_password(url)) { connect(); }
    ~PostgresDb() override { PQfinish(conn_); }

    std::vector<Row> run(const std::string& sql, const std::vector<Value>& params) override {
        if (PQstatus(conn_) != CONNECTION_OK) connect();
        std::vector<const char*> values;
        for (const Value& v : params) values.push_back(v ? v->c_str() : nullptr);
        PGresult* res = PQexecParams(conn_, numbered(sql).c_str(), static_cast<int>(values.size()), nullptr,
                                     values.data(), nullptr, nullptr, 0);
        std::unique_ptr<PGresult, void (*)(PGresult*)> guard(res, PQclear);
        const auto status = PQresultStatus(res);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            throw DbError(shown_ + ": " + first_line(PQresultErrorMessage(res)));
        }
        std::vector<Row> rows;
        for (int r = 0; r < PQntuples(res); ++r) {
            Row row;
            for (int c = 0; c < PQnfields(res); ++c) {
                if (PQgetisnull(res, r, c)) {
                    row.emplace_back();
                } else {
                    row.emplace_back(PQgetvalue(res, r, c));
                }
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }
    bool postgres() const override { return true; }
    std::string where() const override { return shown_; }

private:
    static std::string first_line(const char* text) {
        std::string s = text ? text : "";
        const auto nl = s.find('\n');
        return nl == std::string::npos ? s : s.substr(0, nl);
    }
    void connect() {
        PQfinish(conn_);
        conn_ = PQconnectdb(url_.c_str());
        if (PQstatus(conn_) != CONNECTION_OK) {
            throw DbError(shown_ + ": cannot connect to PostgreSQL: " + first_line(PQerrorMessage(conn_)));
        }
        PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
    }

    std::string url_, shown_;
    PGconn* conn_ = nullptr;
};
}  // namespace

std::unique_ptr<Db> open_postgres(const std::string& url) { return std::make_unique<PostgresDb>(url); }

}  // namespace collector
